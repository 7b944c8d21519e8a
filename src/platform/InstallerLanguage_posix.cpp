#include "platform/InstallerLanguage.h"

namespace veltrix {

// Packages on this system do not record a language choice.
std::string ReadInstallerLanguage() { return {}; }

}  // namespace veltrix
