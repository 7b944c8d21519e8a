#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace veltrix::testing {

// A chain of folders below `top` whose full path is longer than the system's
// path limit (`atLeast` bytes of relative path), made and removed one level
// at a time relative to the level above, the only way to reach it. Files are
// written and read in the deepest folder the same way.
class DeepFolder {
 public:
  DeepFolder(const std::string& top, std::size_t atLeast, char letter = 'd') : name_(200, letter) {
    levels_.push_back(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (Relative().size() < atLeast && levels_.back() >= 0) {
      ::mkdirat(levels_.back(), name_.c_str(), 0755);
      levels_.push_back(
          ::openat(levels_.back(), name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
  }
  ~DeepFolder() {
    for (const std::string& file : Names()) ::unlinkat(levels_.back(), file.c_str(), 0);
    for (std::size_t i = levels_.size(); i-- > 1;) {
      ::close(levels_[i]);
      ::unlinkat(levels_[i - 1], name_.c_str(), AT_REMOVEDIR);
    }
    ::close(levels_[0]);
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  bool Made() const { return levels_.back() >= 0 && levels_.size() > 1; }
  // The deepest folder relative to the top, with backslashes as an entry path
  // has them, ending in one.
  std::string Relative() const {
    std::string relative;
    for (std::size_t i = 1; i < levels_.size(); ++i) relative += name_ + "\\";
    return relative;
  }
  // The same with the native separator.
  std::string Native() const {
    std::string native = Relative();
    for (char& c : native) c = c == '\\' ? '/' : c;
    return native;
  }

  void Write(const std::string& name, const std::string& bytes) {
    const int fd =
        ::openat(levels_.back(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    ::close(fd);
  }
  std::string Read(const std::string& name) const {
    std::string bytes;
    const int fd = ::openat(levels_.back(), name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
    ::close(fd);
    return bytes;
  }
  // The names in the deepest folder, "." and ".." aside.
  std::vector<std::string> Names() const {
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

 private:
  std::string name_;
  std::vector<int> levels_;
};

}  // namespace veltrix::testing
