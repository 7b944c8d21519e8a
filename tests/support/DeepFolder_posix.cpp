/*
 * POSIX side of DeepFolder: holds an open descriptor for each level and makes the next one with
 * mkdirat and openat, so no call ever passes more than one name. Write, Read and Names work
 * through the deepest descriptor. The destructor removes that folder's files, then each level
 * through its parent's descriptor, deepest first.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "support/DeepFolder.h"

namespace veltrix::testing {

std::size_t DeepFolder::PastThePathLimit() { return PATH_MAX + 104; }

DeepFolder::DeepFolder(const std::string& top, std::size_t atLeast, char letter)
    : top_(top), name_(200, letter) {
  levels_.push_back(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Each level adds 201 bytes (200 letters and a backslash), so atLeast 4200 stops after 21 levels
  // (4221 bytes); a failed open pushes -1 and ends the loop.
  while (Relative().size() < atLeast && levels_.back() >= 0) {
    ::mkdirat(levels_.back(), name_.c_str(), 0755);
    levels_.push_back(::openat(levels_.back(), name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
}

DeepFolder::~DeepFolder() {
  // Files go first, because unlinkat with AT_REMOVEDIR fails on a folder that is not empty.
  for (const std::string& file : Names()) ::unlinkat(levels_.back(), file.c_str(), 0);
  // Counts i from the deepest level down to 1; levels_[0] is the top, which is only closed, never
  // removed.
  for (std::size_t i = levels_.size(); i-- > 1;) {
    ::close(levels_[i]);
    ::unlinkat(levels_[i - 1], name_.c_str(), AT_REMOVEDIR);
  }
  ::close(levels_[0]);
}

// Needs at least one level below the top, and the last open must have succeeded.
bool DeepFolder::Made() const { return levels_.back() >= 0 && levels_.size() > 1; }

std::string DeepFolder::Relative() const {
  std::string relative;
  for (std::size_t i = 1; i < levels_.size(); ++i) relative += name_ + "\\";
  return relative;
}

std::string DeepFolder::Native() const {
  std::string native = Relative();
  for (char& c : native) c = c == '\\' ? '/' : c;
  return native;
}

void DeepFolder::Write(const std::string& name, const std::string& bytes) {
  const int fd =
      ::openat(levels_.back(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  ::close(fd);
}

std::string DeepFolder::Read(const std::string& name) const {
  std::string bytes;
  const int fd = ::openat(levels_.back(), name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[4096];
  // Reads until end of file or an error, keeping whatever came before.
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  ::close(fd);
  return bytes;
}

std::vector<std::string> DeepFolder::Names() const {
  std::vector<std::string> names;
  const int fd = ::openat(levels_.back(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace veltrix::testing
