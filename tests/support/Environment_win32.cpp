#include <windows.h>

#include <cstdlib>

#include "support/Environment.h"

namespace veltrix::testing {

bool RunningAsRoot() { return false; }

bool OnPosixSystem() { return false; }

// Wine's ntdll exports its version; Windows' does not.
bool UnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void SetEnvironment(const char* name, const std::string& value) {
  ::_putenv_s(name, value.c_str());
}

// An empty value removes the variable here.
void UnsetEnvironment(const char* name) { ::_putenv_s(name, ""); }

}  // namespace veltrix::testing
