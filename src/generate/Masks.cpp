#include "generate/Masks.h"

#include "project/Text.h"

namespace veltrix {

std::string_view PathExtension(std::string_view relativePath) {
  const std::size_t nameStart = relativePath.find_last_of("\\/");
  const std::size_t dot = relativePath.rfind('.');
  if (dot == std::string_view::npos) return {};
  if (nameStart != std::string_view::npos && dot < nameStart) return {};
  return relativePath.substr(dot);
}

bool PassesMask(std::string_view relativePath, std::string_view mask) {
  return mask.find(ToLowerAscii(PathExtension(relativePath))) != std::string_view::npos;
}

}  // namespace veltrix
