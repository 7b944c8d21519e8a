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

// An open folder for walking a tree: each subfolder is opened through its
// parent, so a deep tree costs no walk along whole paths, and a subfolder
// replaced by a link meanwhile is not entered.
class OpenedFolder {
 public:
  explicit OpenedFolder(const std::string& path);
  ~OpenedFolder();
  OpenedFolder(OpenedFolder&& other) noexcept;
  OpenedFolder(const OpenedFolder&) = delete;
  OpenedFolder& operator=(const OpenedFolder&) = delete;
  OpenedFolder& operator=(OpenedFolder&&) = delete;

  // False when the folder could not be opened (missing, unreadable, gone).
  bool IsOpen() const { return handle_ >= 0; }
  // Why the folder could not be opened (an errno value); 0 when it is open.
  int OpenError() const { return error_; }
  // The subfolder `name`, not following a link.
  OpenedFolder Subfolder(const std::string& name) const;
  // The entries as ListFolder gives them; none when the folder is not open.
  std::vector<FolderEntry> List() const;

 private:
  explicit OpenedFolder(int handle, int error = 0) : handle_(handle), error_(error) {}
  int handle_ = -1;
  int error_ = 0;
};

}  // namespace veltrix
