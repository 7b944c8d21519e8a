/*
 * Reads a whole file into a reused buffer and replaces a file by new bytes through a temporary
 * beside it. Both reach the file through the open folder descriptor the walk supplies, so no path
 * is walked again. Errors are named on stderr through Fail, which always returns false so a caller
 * can return its result directly.
 */
#include "PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace veltrix::bench {
namespace {

bool Fail(const char* what, const FileInFolder& file) {
  std::fprintf(stderr, "cannot %s %s: %s\n", what, file.Relative.c_str(), std::strerror(errno));
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin without progress.
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

}  // namespace

bool ReadWholeFile(const FileInFolder& file, FileBytes& bytes) {
  const int fd = ::openat(file.Folder, file.Name.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    Fail("read", file);
    if (fd >= 0) ::close(fd);
    return false;
  }
  // Room for one byte more than the length, read to the end as any reader
  // must: the file may have grown or shrunk meanwhile.
  const std::size_t expected = static_cast<std::size_t>(info.st_size) + 1;
  if (bytes.Storage.size() < expected) bytes.Storage.resize(expected);
  bytes.Size = 0;
  bytes.Mode = info.st_mode & 07777;
  bool ok = true;
  for (;;) {
    // Doubles only when full. The extra byte means an unchanged file never doubles: with 100 bytes
    // the storage holds 101, the first read gives 100, and the next read returns 0 into the spare
    // byte.
    if (bytes.Size == bytes.Storage.size()) bytes.Storage.resize(bytes.Storage.size() * 2);
    const ssize_t got =
        ::read(fd, bytes.Storage.data() + bytes.Size, bytes.Storage.size() - bytes.Size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // A return of 0 is end of file; a negative one fails.
      ok = got == 0 || Fail("read", file);
      break;
    }
    bytes.Size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return ok;
}

bool ReplaceAtomically(const FileInFolder& file, const FileBytes& bytes, bool flush) {
  const std::string temporary = file.Name + ".floor-tmp";
  const int fd =
      ::openat(file.Folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Fail("replace", file);
  bool ok = WriteAll(fd, bytes.View()) && ::fchmod(fd, bytes.Mode) == 0;
  ok = ok && (!flush || ::fsync(fd) == 0);
  // Close runs even after an earlier failure, and its own failure also counts.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::renameat(file.Folder, temporary.c_str(), file.Folder, file.Name.c_str()) == 0;
  if (!ok) {
    Fail("replace", file);
    ::unlinkat(file.Folder, temporary.c_str(), 0);
  }
  return ok;
}

}  // namespace veltrix::bench
