#pragma once

#include <string>
#include <vector>

namespace veltrix {

struct FolderEntry {
  std::string Name;
  bool IsFolder = false;
};

// The entries of `folder` except "." and "..": subfolders and regular files,
// hidden ones included. A symbolic link to a file counts as a file; a link
// to a folder, a dangling link and special files (pipes, devices, sockets)
// are left out, so a walk never follows a link into a folder. An unreadable
// or missing folder yields no entries.
std::vector<FolderEntry> ListFolder(const std::string& folder);

// Orders a listing: subfolders first, then files; names compared with ASCII
// case folding, ties broken by byte order.
void SortListing(std::vector<FolderEntry>& entries);

}  // namespace veltrix
