#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/FolderListing.h"

namespace veltrix {

std::vector<FolderEntry> ListFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return entries;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
      struct stat info {};
      const int flags = type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW;
      if (::fstatat(dirFd, name, &info, flags) != 0) continue;  // dangling link or gone
      if (S_ISDIR(info.st_mode)) {
        if (type == DT_LNK) continue;  // never walk through a link to a folder
        type = DT_DIR;
      } else if (S_ISREG(info.st_mode)) {
        type = DT_REG;
      } else {
        continue;
      }
    }
    if (type != DT_DIR && type != DT_REG) continue;
    entries.push_back({name, type == DT_DIR});
  }
  ::closedir(dir);
  return entries;
}

void SortListing(std::vector<FolderEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    if (a.IsFolder != b.IsFolder) return a.IsFolder;
    const std::size_t n = std::min(a.Name.size(), b.Name.size());
    for (std::size_t i = 0; i < n; ++i) {
      unsigned char x = static_cast<unsigned char>(a.Name[i]);
      unsigned char y = static_cast<unsigned char>(b.Name[i]);
      if (x >= 'A' && x <= 'Z') x += 32;
      if (y >= 'A' && y <= 'Z') y += 32;
      if (x != y) return x < y;
    }
    if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size();
    return a.Name < b.Name;
  });
}

}  // namespace veltrix
