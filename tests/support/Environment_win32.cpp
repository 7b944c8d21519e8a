#include <cstdlib>

#include "support/Environment.h"

namespace veltrix::testing {

bool RunningAsRoot() { return false; }

bool OnPosixSystem() { return false; }

void SetEnvironment(const char* name, const std::string& value) {
  ::_putenv_s(name, value.c_str());
}

// An empty value removes the variable here.
void UnsetEnvironment(const char* name) { ::_putenv_s(name, ""); }

}  // namespace veltrix::testing
