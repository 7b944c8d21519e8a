/*
 * Picks the resource folder for an executable: the program folder when it holds Images or
 * Languages, else the folder reached by walking the built-in relative path from it when that
 * folder holds them, else the program folder again.
 */
#include "platform/ProgramFolder.h"

#include <string_view>

#include "platform/Files.h"

// The install rules' path from the executables' folder to the resources,
// '/'-separated and relative ("../share/veltrix").
#ifndef VELTRIX_RESOURCES_FROM_PROGRAM
#define VELTRIX_RESOURCES_FROM_PROGRAM "../share/veltrix"
#endif

namespace veltrix {
namespace {

bool HoldsResources(const std::string& folder) {
  return DirectoryExists(folder + "Images") || DirectoryExists(folder + "Languages");
}

}  // namespace

std::string InstalledResourceFolder(const std::string& programFolder) {
  std::string folder = programFolder;
  std::string_view rest = VELTRIX_RESOURCES_FROM_PROGRAM;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Empty parts from doubled or trailing slashes, and ".", leave the folder as it is.
    if (part.empty() || part == ".") continue;
    // Example: "/opt/v/bin/" loses its trailing separator and is cut back to "/opt/v/"; "share"
    // and "veltrix" then give "/opt/v/share/veltrix/".
    if (part == "..") {
      // The executable's folder has its links resolved already, so ".." is
      // taken lexically.
      while (!folder.empty() && IsNativeSeparator(folder.back())) folder.pop_back();
      std::size_t cut = folder.size();
      while (cut > 0 && !IsNativeSeparator(folder[cut - 1])) --cut;
      // A relative folder such as "bin/" has no separator left once its trailing one is stripped,
      // so it has no parent and the result is empty.
      if (cut == 0) return {};
      folder.resize(cut);
    } else {
      folder = WithTrailingSeparator(folder);
      folder.append(part);
      folder += NativeSeparator();
    }
  }
  return WithTrailingSeparator(folder);
}

std::string ResourceFolder(const std::string& programFolder) {
  if (programFolder.empty() || HoldsResources(programFolder)) return programFolder;
  const std::string installed = InstalledResourceFolder(programFolder);
  if (!installed.empty() && HoldsResources(installed)) return installed;
  return programFolder;
}

}  // namespace veltrix
