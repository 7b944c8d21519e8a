#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "Floor.h"

namespace veltrix::bench {
namespace {

struct Entry {
  std::string Name;
  bool IsFolder = false;
};

bool ListedBefore(const Entry& a, const Entry& b) {
  if (a.IsFolder != b.IsFolder) return a.IsFolder;
  const std::size_t common = std::min(a.Name.size(), b.Name.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char x = FoldAscii(a.Name[i]);
    const char y = FoldAscii(b.Name[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size();
  return a.Name < b.Name;
}

// The entries of the open folder `fd`, without "." and ".."; false when it
// cannot be read. Reads the directory with getdents64 in large blocks, the
// least the system allows (opendir would add a stat and fcntl calls).
bool ReadEntries(int fd, std::vector<Entry>& entries) {
  alignas(8) char block[1 << 15];
  long got = 0;
  while ((got = ::syscall(SYS_getdents64, fd, block, sizeof block)) > 0) {
    for (long at = 0; at < got;) {
      const auto* item = reinterpret_cast<const dirent64*>(block + at);
      at += item->d_reclen;
      const char* name = item->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      unsigned char type = item->d_type;
      if (type == DT_UNKNOWN) {
        struct stat info {};
        if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_LNK;
      }
      if (type == DT_DIR || type == DT_REG || type == DT_LNK)
        entries.push_back({name, type == DT_DIR});
    }
  }
  return got == 0;
}

class Walker {
 public:
  Walker(std::string root, bool sorted, const FileVisitor& visit)
      : root_(std::move(root)), sorted_(sorted), visit_(visit) {}

  // Walks the folder open as `fd` (closed on return), whose path relative
  // to the root is `relative_`. The whole listing is read before the first
  // visit, so a visitor may add and rename files in the folder.
  bool Walk(int fd) {
    if (fd < 0) return Report();
    std::vector<Entry> entries;
    if (!ReadEntries(fd, entries)) {
      Report();
      ::close(fd);
      return false;
    }
    if (sorted_) std::sort(entries.begin(), entries.end(), ListedBefore);
    bool ok = true;
    const std::size_t length = relative_.size();
    for (const Entry& entry : entries) {
      if (length != 0) relative_ += '/';
      relative_ += entry.Name;
      if (!entry.IsFolder) {
        ok = visit_({fd, entry.Name, relative_}) && ok;
      } else {
        ok = Walk(::openat(fd, entry.Name.c_str(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) &&
             ok;
      }
      relative_.resize(length);
    }
    ::close(fd);
    return ok;
  }

 private:
  std::string Absolute() const { return relative_.empty() ? root_ : root_ + "/" + relative_; }

  bool Report() {
    std::fprintf(stderr, "cannot list %s: %s\n", Absolute().c_str(), std::strerror(errno));
    return false;
  }

  std::string root_;
  bool sorted_;
  const FileVisitor& visit_;
  std::string relative_;
};

}  // namespace

bool WalkFiles(const std::string& root, bool sorted, const FileVisitor& visit) {
  return Walker(root, sorted, visit).Walk(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

bool IsPageName(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = FoldAscii(c);
  return extension == "htm" || extension == "html";
}

}  // namespace veltrix::bench
