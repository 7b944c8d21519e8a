#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Floor.h"
#include "PageFile.h"

namespace veltrix::bench {
namespace {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Replaces `path` by `bytes`: a temporary beside it renamed over the page;
// on failure the page stays. Not synced: the floor is the file system work
// itself, the same whether or not a program adds durability on top.
bool ReplaceAtomically(const std::string& path, const std::string& bytes, mode_t mode) {
  const std::string temporary = path + ".floor-tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  bool ok = fd >= 0 && WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0;
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::fprintf(stderr, "cannot replace %s: %s\n", path.c_str(), std::strerror(errno));
    if (fd >= 0) ::unlink(temporary.c_str());
  }
  return ok;
}

}  // namespace

int RewritePages(const std::string& root) {
  // Listed first: renames inside a folder being read could show up in its listing.
  std::vector<std::string> pages;
  bool ok = WalkFiles(root, false, [&](const std::string& relative) {
    if (IsPageName(relative)) pages.push_back(root + "/" + relative);
  });
  std::string bytes;
  std::size_t replaced = 0;
  for (const std::string& path : pages) {
    mode_t mode = 0;
    if (ReadWholeFile(path, bytes, mode) && ReplaceAtomically(path, bytes, mode)) {
      ++replaced;
    } else {
      ok = false;
    }
  }
  std::printf("%zu of %zu pages replaced\n", replaced, pages.size());
  return ok ? 0 : 1;
}

}  // namespace veltrix::bench
