#pragma once

#include <string>
#include <string_view>

// File name extensions of relative paths (backslash-separated) and native
// paths alike.
namespace veltrix {

// The extension of a path's last component, dot included; empty when it has
// none. The last component starts after the last backslash or slash.
std::string_view PathExtension(std::string_view path);

// A file name setting without its extension: everything before its last dot,
// or the whole name when it has none.
std::string WithoutExtension(const std::string& name);

}  // namespace veltrix
