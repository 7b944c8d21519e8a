#include "generate/Masks.h"

#include "project/Text.h"

namespace veltrix {

std::string_view PathExtension(std::string_view relativePath) {
  for (std::size_t i = relativePath.size(); i-- > 0;) {
    const char c = relativePath[i];
    if (c == '.') return relativePath.substr(i);
    if (c == '\\' || c == '/') break;
  }
  return {};
}

bool PassesMask(std::string_view relativePath, std::string_view mask) {
  const std::string_view extension = PathExtension(relativePath);
  if (extension.size() > mask.size()) return false;  // cannot occur in it
  std::string lower(extension);
  for (char& c : lower) c = ToLowerAscii(c);
  return mask.find(lower) != std::string_view::npos;
}

}  // namespace veltrix
