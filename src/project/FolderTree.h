#pragma once

#include "project/Project.h"

namespace veltrix {

// Recomputes the folder-tree pictures from the state codes: 1 for a folder
// without selected files, 3 with one in it or below; the shown folder gets 0
// or 2 instead. Linear in the number of scanned files.
void MarkFolderTree(Project& project);

}  // namespace veltrix
