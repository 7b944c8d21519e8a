#pragma once

#include <string_view>

namespace veltrix {

// The program's version, "X.Y.Z": the build's one source of it (the CMake
// project version), shown by veltrix-cli --version, the About box and the
// package.
std::string_view ProgramVersion();

}  // namespace veltrix
