/*
 * Decides whether a file counts as a page or script page by finding its lower-cased extension as a
 * substring of a mask text.
 */
#include "generate/Masks.h"

#include "base/Extension.h"
#include "base/Text.h"

namespace veltrix {

bool PassesMask(std::string_view relativePath, std::string_view mask) {
  const std::string_view extension = PathExtension(relativePath);
  if (extension.size() > mask.size()) return false;  // cannot occur in it
  std::string lower(extension);
  for (char& c : lower) c = ToLowerAscii(c);
  return mask.find(lower) != std::string_view::npos;
}

}  // namespace veltrix
