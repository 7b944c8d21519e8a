#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/Files.h"

namespace veltrix {

char NativeSeparator() { return '/'; }

std::string NativePath(std::string_view folder, std::string_view relative) {
  std::string path;
  path.reserve(folder.size() + relative.size() + 1);
  path.append(folder);
  if (!path.empty() && path.back() != '/' && !relative.empty()) path += '/';
  const std::size_t start = path.size();
  path.append(relative);
  std::replace(path.begin() + static_cast<std::ptrdiff_t>(start), path.end(), '\\', '/');
  return path;
}

std::string WithTrailingSeparator(std::string_view path) {
  std::string result(path);
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  // Non-blocking, so a pipe swapped in for a page cannot stall the read;
  // only regular files are read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  return fd >= 0 && ReadOpenFile(fd, bytes);
}

bool ReadOpenFile(int fd, std::string& bytes) {
  const std::optional<std::size_t> size = ReadOpenFileInto(fd, bytes);
  bytes.resize(size.value_or(0));
  return size.has_value();
}

std::optional<std::size_t> ReadOpenFileInto(int fd, std::string& storage) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Read straight into the storage; the size is a hint, the file may change.
  // Room for one byte more than the size tells a short read, which ends a
  // regular file, from a file that grew since.
  std::size_t size = 0;
  const std::size_t room = static_cast<std::size_t>(info.st_size) + 1;
  if (storage.size() < room) storage.resize(room);
  for (;;) {
    if (size == storage.size()) storage.resize(storage.size() * 2 + 4096);
    const std::size_t wanted = storage.size() - size;
    const ssize_t got = ::read(fd, storage.data() + size, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    size += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < wanted) break;
  }
  ::close(fd);
  return size;
}

static bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  mode_t mode = 0666;
  struct stat info {};
  const bool existed = ::stat(path.c_str(), &info) == 0;
  if (existed) mode = info.st_mode & 07777;

  std::string temp = path + ".vtx-tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok) {
    if (existed) {
      ok = ::fchmod(fd, mode) == 0;
    } else {
      // A new file gets the usual permissions under the umask.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
  }
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace veltrix
