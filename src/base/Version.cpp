#include "base/Version.h"

// Only this file sees the definition, so a new version rebuilds one file.
#ifndef VELTRIX_VERSION
#error "VELTRIX_VERSION is set by the build from the project version"
#endif

namespace veltrix {

std::string_view ProgramVersion() { return VELTRIX_VERSION; }

}  // namespace veltrix
