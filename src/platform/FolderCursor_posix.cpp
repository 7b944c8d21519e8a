/*
 * Keeps an O_PATH descriptor on the folder asked about last and resolves each file name against it
 * with fstatat and openat. FolderOf runs first in every call: it switches the open folder when the
 * folder part changes and records openError_, which FileSize then reads to classify a failure.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Files.h"
#include "platform/FolderCursor.h"

namespace veltrix {

FolderCursor::FolderCursor(std::string root) : root_(std::move(root)) {}

FolderCursor::~FolderCursor() {
  if (fd_ >= 0) ::close(fd_);
}

int FolderCursor::FolderOf(std::string_view relativePath, std::string& name) {
  const std::size_t slash = relativePath.rfind('\\');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : relativePath.substr(0, slash + 1);
  name.assign(slash == std::string_view::npos ? relativePath : relativePath.substr(slash + 1));
  // The folder is reopened only when the folder part changes. A failed open is remembered as well
  // (fd_ -1 with openError_ set), so further files in a missing folder cost no new open.
  if (!opened_ || folder != openFolder_) {
    if (fd_ >= 0) ::close(fd_);
    // O_PATH gives a descriptor usable only for lookups relative to it, which needs no read
    // permission on the folder.
    fd_ = OpenPath(NativePath(root_, folder), O_PATH | O_DIRECTORY);
    openError_ = fd_ < 0 ? errno : 0;
    openFolder_.assign(folder);
    opened_ = true;
  }
  return fd_;
}

std::int64_t FolderCursor::FileSize(std::string_view relativePath, std::error_code& error) {
  error.clear();
  std::string name;
  const int folder = FolderOf(relativePath, name);
  int failure = openError_;
  struct stat info {};
  // An empty name (a path ending in a backslash) is not a file: this returns -1 with the folder's
  // own error, which is 0 when the folder opened.
  if (folder >= 0 && !name.empty()) {
    // Flags 0 follows links, so a link to a regular file reports its target's size.
    if (::fstatat(folder, name.c_str(), &info, 0) == 0) {
      return S_ISREG(info.st_mode) ? static_cast<std::int64_t>(info.st_size) : -1;
    }
    failure = errno;
  }
  // A missing file or folder is simply not there; anything else kept the
  // system from looking.
  if (failure != 0 && failure != ENOENT && failure != ENOTDIR) {
    error.assign(failure, std::generic_category());
  }
  return -1;
}

std::optional<std::string_view> FolderCursor::ReadFile(std::string_view relativePath) {
  std::string name;
  const int folder = FolderOf(relativePath, name);
  if (folder < 0 || name.empty()) return std::nullopt;
  // O_NONBLOCK keeps the open from blocking on a FIFO.
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  const std::optional<std::size_t> size = ReadOpenFileInto(fd, readStorage_);
  if (!size) return std::nullopt;
  // The view points into readStorage_, which the next ReadFile overwrites.
  return std::string_view(readStorage_.data(), *size);
}

}  // namespace veltrix
