#include "PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace veltrix::bench {

bool ReadWholeFile(const std::string& path, std::string& bytes, mode_t& mode) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  bool ok = fd >= 0 && ::fstat(fd, &info) == 0;
  if (ok) {
    // Sized from the file's length, read to its end as any reader must: the
    // file may have grown or shrunk meanwhile.
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
      if (filled == bytes.size()) bytes.resize(bytes.size() + 4096);
      const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        ok = got == 0;
        break;
      }
      filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    mode = info.st_mode & 07777;
  }
  if (!ok) std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), std::strerror(errno));
  if (fd >= 0) ::close(fd);
  return ok;
}

}  // namespace veltrix::bench
