/*
 * Finds and removes file name extensions. PathExtension stops its backward search at the last
 * slash or backslash, while WithoutExtension cuts at the last dot anywhere in the name.
 */
#include "base/Extension.h"

namespace veltrix {

std::string_view PathExtension(std::string_view path) {
  for (std::size_t i = path.size(); i-- > 0;) {
    const char c = path[i];
    if (c == '.') return path.substr(i);
    if (c == '\\' || c == '/') break;
  }
  return {};
}

std::string WithoutExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace veltrix
