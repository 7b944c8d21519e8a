#pragma once

#include <string>

// The process's environment and privileges, the same on every system.
namespace veltrix::testing {

// True when the tests run with the rights that ignore permission bits
// (root); never on systems without such bits.
bool RunningAsRoot();

// True on a POSIX system; tests that need its features (permission bits,
// symbolic links anyone may make, forked children) skip elsewhere.
bool OnPosixSystem();

// True when this Windows build runs under Wine rather than on Windows.
bool UnderWine();

void SetEnvironment(const char* name, const std::string& value);
void UnsetEnvironment(const char* name);

}  // namespace veltrix::testing
