#pragma once

#include <string>

namespace veltrix {

// The folder of the running executable, ending in the native separator;
// empty when the system does not tell.
std::string ProgramFolder();

}  // namespace veltrix
