#pragma once

#include <string>

namespace veltrix {

// Removes the files folder `folder` (native, with or without a trailing
// separator) and everything in it, before the output it belongs to is
// replaced. Symbolic links are never followed: a link inside is removed as a
// link, and a `folder` that is itself a link is removed as a link. A missing
// folder is no error; failures are silent and leave what could not go.
void DeleteFolderTree(const std::string& folder);

}  // namespace veltrix
