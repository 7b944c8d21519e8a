#pragma once

#include <string_view>

namespace veltrix {

// Extensions read as pages: their titles are read, and the index writer, the
// page rebuild and the link-clearing tool work on them.
inline constexpr std::string_view PageMask = "*.html;*.shtml;*.php3;*.phtml;";
// Extensions of script pages, whose "<?" ... "?>" blocks are skipped when a
// title is read.
inline constexpr std::string_view ScriptMask = ".php3.phtml";

// The mask test: the path's extension, lower-cased (A-Z only), occurs as a
// substring of `mask`. So ".htm" and even ".ht" pass PageMask, and a file
// without extension (empty extension) passes every mask.
bool PassesMask(std::string_view relativePath, std::string_view mask);

}  // namespace veltrix
