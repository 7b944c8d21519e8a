#pragma once

#include <string>
#include <vector>

namespace veltrix::testing {

// A chain of folders below `top` whose full path is longer than the system's
// path limit (`atLeast` bytes of relative path), made and removed one level
// at a time relative to the level above (on POSIX, the only way to reach it;
// on Windows through long paths). Files are written and read in the deepest
// folder the same way.
class DeepFolder {
 public:
  // A relative length that takes a path past this system's path limit
  // (4096 bytes on Linux, 260 characters on Windows).
  static std::size_t PastThePathLimit();

  DeepFolder(const std::string& top, std::size_t atLeast, char letter = 'd');
  ~DeepFolder();
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  bool Made() const;
  // The deepest folder relative to the top, with backslashes as an entry path
  // has them, ending in one.
  std::string Relative() const;
  // The same with the native separator.
  std::string Native() const;

  void Write(const std::string& name, const std::string& bytes);
  std::string Read(const std::string& name) const;
  // The names in the deepest folder, "." and ".." aside.
  std::vector<std::string> Names() const;

 private:
  std::string top_;
  std::string name_;
  std::vector<int> levels_;  // POSIX: a descriptor per level, the top first
  std::size_t depth_ = 0;    // Windows: the levels made below the top
};

}  // namespace veltrix::testing
