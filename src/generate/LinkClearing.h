#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Ui.h"

// The link-clearing tool: removes the navigation blocks that page rebuild
// added earlier from every page below a folder, independently of any project.
namespace veltrix {

struct ClearablePage {
  std::string Path;  // native, full
  std::int64_t Size = 0;
};

// Every file below `folder` (native, any depth, depth first in listing
// order: subfolders first, then files) whose extension is not empty and
// passes PageMask. Names containing a backslash count like any other; links
// to folders are never followed, links to files are listed.
std::vector<ClearablePage> CollectClearablePages(const std::string& folder);

// Removes the earlier top and bottom blocks from the page at `path` and
// writes it back (through WritePageInPlace, `root` being the folder being
// cleared) only when a block was removed. True when the page was written.
bool ClearPage(const std::string& path, const std::string& root);

// The tool's Start: collects the pages of `folder`, then clears them in list
// order, moving the progress bar by bytes (0-100) and letting events run
// after each page; stops after the page in hand once `stopRequested` is set.
// Ends with the progress bar back at 0 (maximum 0). Returns the number of
// pages changed; a missing folder changes none.
std::int64_t ClearPreviouslyAddedLinks(Ui& ui, const std::string& folder,
                                       const bool& stopRequested);

}  // namespace veltrix
