/*
 * Holds an O_DIRECTORY descriptor in OpenedFolder. Subfolder opens children relative to it with
 * openat and O_NOFOLLOW. List reads raw entries (getdents64 on Linux, readdir elsewhere) through
 * AddEntry, which keeps only folders and regular files. ListFolder is a temporary OpenedFolder
 * listed once. SortListing puts folders first and folds ASCII case.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <cerrno>

#include "platform/Files.h"
#include "platform/FolderListing.h"

namespace veltrix {
namespace {

// Adds one directory entry of the folder `folderHandle` to `entries`, with
// links resolved and special files left out.
void AddEntry(int folderHandle, const char* name, unsigned char type,
              std::vector<FolderEntry>& entries) {
  // Skips exactly "." and ".."; names such as ".x" or "..x" go on.
  if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) return;
  // An fstatat is spent only on entries whose type the listing did not report, or on links; all
  // other entries take their type from d_type.
  if (type == DT_UNKNOWN || type == DT_LNK) {
    struct stat info {};
    // Links are stat'ed through to their target. Unknown-typed entries are stat'ed without
    // following links.
    const int flags = type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW;
    // A dangling link, or an entry removed since the listing, is left out.
    if (::fstatat(folderHandle, name, &info, flags) != 0) return;  // dangling link or gone
    if (S_ISDIR(info.st_mode)) {
      // A link to a folder is dropped, while a real folder of unknown type becomes DT_DIR.
      if (type == DT_LNK) return;  // never walk through a link to a folder
      type = DT_DIR;
    } else if (S_ISREG(info.st_mode)) {
      type = DT_REG;
    } else {
      return;
    }
  }
  // Pipes, sockets and devices reported by d_type are dropped here.
  if (type != DT_DIR && type != DT_REG) return;
  entries.push_back({name, type == DT_DIR});
}

std::vector<FolderEntry> ListHandle(int handle) {
  std::vector<FolderEntry> entries;
  if (handle < 0) return entries;
#ifdef __linux__
  // getdents64 straight into a buffer: no stream set up per folder.
  alignas(8) char buffer[1 << 15];
  for (;;) {
    // Each call fills the 32 KiB buffer with whole records. A return of 0 ends the listing, and so
    // does an error, which keeps the entries gathered so far.
    const long got = ::syscall(SYS_getdents64, handle, buffer, sizeof buffer);
    if (got <= 0) break;
    for (long offset = 0; offset < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
      // d_reclen steps to the next record because records vary in length.
      offset += entry->d_reclen;
      AddEntry(handle, entry->d_name, entry->d_type, entries);
    }
  }
#else
  // closedir closes the descriptor fdopendir was given, so a duplicate is handed over and handle
  // stays open for OpenedFolder.
  const int own = ::dup(handle);
  DIR* dir = own < 0 ? nullptr : ::fdopendir(own);
  if (dir == nullptr) {
    if (own >= 0) ::close(own);
    return entries;
  }
  while (const dirent* entry = ::readdir(dir))
    AddEntry(handle, entry->d_name, entry->d_type, entries);
  ::closedir(dir);
#endif
  return entries;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder) {
  return OpenedFolder(folder).List();
}

void SortListing(std::vector<FolderEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    // Folders sort before files whatever their names.
    if (a.IsFolder != b.IsFolder) return a.IsFolder;
    const std::size_t n = std::min(a.Name.size(), b.Name.size());
    for (std::size_t i = 0; i < n; ++i) {
      unsigned char x = static_cast<unsigned char>(a.Name[i]);
      unsigned char y = static_cast<unsigned char>(b.Name[i]);
      // Only 'A'..'Z' are folded (+32 gives 'a'..'z'), so "apple" sorts before "Banana" although
      // 'B' < 'a' in bytes.
      if (x >= 'A' && x <= 'Z') x += 32;
      if (y >= 'A' && y <= 'Z') y += 32;
      if (x != y) return x < y;
    }
    // A name that is a folded prefix of another sorts first ("ab" before "ABC"). Names equal after
    // folding fall back to bytes, so "B" (66) comes before "b" (98).
    if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size();
    return a.Name < b.Name;
  });
}

// errno is read straight after OpenPath; handle_ is declared before error_, so the initialisers
// run in this order.
OpenedFolder::OpenedFolder(const std::string& path)
    : handle_(OpenPath(path, O_RDONLY | O_DIRECTORY)), error_(handle_ < 0 ? errno : 0) {}

OpenedFolder::~OpenedFolder() {
  if (handle_ >= 0) ::close(handle_);
}

OpenedFolder::OpenedFolder(OpenedFolder&& other) noexcept
    : handle_(other.handle_), error_(other.error_) {
  // The moved-from object gives up the descriptor so it is not closed twice.
  other.handle_ = -1;
}

OpenedFolder OpenedFolder::Subfolder(const std::string& name) const {
  // A child of a folder that did not open carries the parent's error.
  if (handle_ < 0) return OpenedFolder(-1, error_);
  const int handle =
      ::openat(handle_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  return OpenedFolder(handle, handle < 0 ? errno : 0);
}

std::vector<FolderEntry> OpenedFolder::List() const { return ListHandle(handle_); }

}  // namespace veltrix
