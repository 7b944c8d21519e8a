#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "platform/PageWriter.h"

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
// writes it back through `writer` (made for the folder being cleared) only
// when a block was removed. True when the page was written (its new bytes
// wait in the writer until its next Commit); a page that cannot be read or
// written is recorded in writer.Problems().
bool ClearPage(const std::string& path, PageWriter& writer);

// The tool's Start: collects the pages of `folder`, then clears them in list
// order, moving the progress bar by bytes (0-100) and letting events run
// after each page; stops after the page in hand once `stopRequested` is set.
// Ends with the progress bar back at 0 (maximum 0) and reports the pages
// that could not be read or written, and those skipped on purpose
// (ReportWriteProblems, in the language of `strings`). Returns the number of
// pages changed; a missing folder changes none.
std::int64_t ClearPreviouslyAddedLinks(Ui& ui, const InterfaceStrings& strings,
                                       const std::string& folder, const bool& stopRequested);

}  // namespace veltrix
