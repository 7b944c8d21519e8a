/*
 * Makes a folder path absolute and lexically normal, ending in exactly one separator.
 */
#include "platform/FolderPath.h"

#include <filesystem>

#include "platform/Files.h"

namespace veltrix {

std::string NormalisedFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  // Stripping every trailing separator except a lone root means exactly one is added back.
  std::string text = absolute.lexically_normal().string();
  while (text.size() > 1 && text.back() == NativeSeparator()) text.pop_back();
  return WithTrailingSeparator(text);
}

}  // namespace veltrix
