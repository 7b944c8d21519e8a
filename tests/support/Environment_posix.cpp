/*
 * POSIX answers: root means effective user 0, this is never Wine, and setenv replaces any existing
 * value.
 */
#include <unistd.h>

#include <cstdlib>

#include "support/Environment.h"

namespace veltrix::testing {

bool RunningAsRoot() { return ::geteuid() == 0; }

bool OnPosixSystem() { return true; }

bool UnderWine() { return false; }

void SetEnvironment(const char* name, const std::string& value) {
  ::setenv(name, value.c_str(), 1);
}

void UnsetEnvironment(const char* name) { ::unsetenv(name); }

}  // namespace veltrix::testing
