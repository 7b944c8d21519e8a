#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "project/EntryLists.h"

namespace veltrix {

// Folder pages (FolderPages): a folder of the index whose own entries hold
// the page that stands for it shows that page as the folder's link, and the
// page is not listed again inside the folder. Every output and the
// navigation blocks walk the entries in the order FolderPageOrder gives, so
// readers meet the page where the folder is.

// How well `relativePath` (backslash-separated) stands for the folder that
// holds it: 1 for "index.html", 2 for "index.htm", 3 for the folder's own
// name with ".html" or ".htm" (letters compared without case), 0 when it does
// not. A file directly in the project folder has no folder: 0.
int FolderPageRank(std::string_view relativePath);

// One step of the walk over the entries.
struct WalkStep {
  std::size_t Entry = 0;    // index into the entry lists
  bool FolderPage = false;  // written as the link of the folder it opens

  bool operator==(const WalkStep&) const = default;
};

// The walk over the entries for which `included` holds (all when empty), in
// list order, except that each folder (a run of consecutive entries sharing a
// folder segment of their title paths) whose direct entries include a folder
// page takes the best ranked (the first of equals) to the place where the
// folder opens, marked FolderPage. Such a step opens its folder unless taking
// a page out joined two runs of one folder (hand-made orders only); writers
// then show it as an ordinary entry.
std::vector<WalkStep> FolderPageOrder(const EntryLists& entries,
                                      const std::function<bool(std::size_t)>& included = {});

// Puts `entries` in FolderPageOrder, so a new index lists each folder's page
// first among its entries, as the outputs show it.
void PutFolderPagesFirst(EntryLists& entries);

}  // namespace veltrix
