#include "platform/FolderCursor.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/FolderListing.h"

// What the cursor does the same on every system; each system's file
// (FolderCursor_posix.cpp, FolderCursor_win32.cpp) opens folders and asks
// about files its own way.
namespace veltrix {

std::int64_t FolderCursor::FileSize(std::string_view relativePath) {
  std::error_code ignored;
  return FileSize(relativePath, ignored);
}

bool FolderCursor::HoldsFile(std::string_view relativePath) {
  const std::size_t slash = relativePath.rfind('\\');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : relativePath.substr(0, slash + 1);
  const std::string_view name =
      slash == std::string_view::npos ? relativePath : relativePath.substr(slash + 1);
  if (!listed_ || folder != listedFolder_) {
    listedFiles_.clear();
    for (FolderEntry& entry : ListFolder(NativePath(root_, folder))) {
      if (!entry.IsFolder) listedFiles_.push_back(std::move(entry.Name));
    }
    std::sort(listedFiles_.begin(), listedFiles_.end());
    listedFolder_.assign(folder);
    listed_ = true;
  }
  return std::binary_search(listedFiles_.begin(), listedFiles_.end(), name,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace veltrix
