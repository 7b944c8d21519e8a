#pragma once

#include <string>

namespace veltrix {

// The language identifier the installer recorded (a decimal language id
// such as "1031"); empty when no installer left one.
std::string ReadInstallerLanguage();

}  // namespace veltrix
