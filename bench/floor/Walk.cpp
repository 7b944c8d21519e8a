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

// The entries of the folder at `path`, without "." and ".."; false when it
// cannot be read. Reads the directory with getdents64 in large blocks, the
// least the system allows (opendir would add a stat and fcntl calls).
bool ReadEntries(const std::string& path, std::vector<Entry>& entries) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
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
  const int error = errno;
  ::close(fd);
  errno = error;
  return got == 0;
}

class Walker {
 public:
  Walker(std::string root, bool sorted, const std::function<void(const std::string&)>& visit)
      : root_(std::move(root)), sorted_(sorted), visit_(visit) {}

  // Walks the folder whose path relative to the root is `relative_`.
  bool Walk() {
    std::vector<Entry> entries;
    if (!ReadEntries(Absolute(), entries)) return Report();
    if (sorted_) std::sort(entries.begin(), entries.end(), ListedBefore);
    bool ok = true;
    const std::size_t length = relative_.size();
    for (const Entry& entry : entries) {
      if (length != 0) relative_ += '/';
      relative_ += entry.Name;
      if (!entry.IsFolder) {
        visit_(relative_);
      } else {
        ok = Walk() && ok;
      }
      relative_.resize(length);
    }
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
  const std::function<void(const std::string&)>& visit_;
  std::string relative_;
};

}  // namespace

bool WalkFiles(const std::string& root, bool sorted,
               const std::function<void(const std::string& relative)>& visit) {
  return Walker(root, sorted, visit).Walk();
}

bool IsPageName(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = FoldAscii(c);
  return extension == "htm" || extension == "html";
}

}  // namespace veltrix::bench
