#pragma once

#include <string>

namespace veltrix {

// A folder the person named (an argument, a typed address) as ProjectFolder
// holds it: made absolute against the current folder, "." and ".." resolved
// lexically (links are not followed), doubled separators merged, ending in
// exactly one native separator. ".." above the root stays at the root. When
// the current folder cannot be read the path is normalised as it stands.
std::string NormalisedFolder(const std::string& path);

}  // namespace veltrix
