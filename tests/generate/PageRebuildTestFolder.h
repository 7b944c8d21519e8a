#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A real temporary folder for the page rewriting tests, removed afterwards.
namespace veltrix::testing {

class PageFolder {
 public:
  PageFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "veltrix-pages-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
  }
  ~PageFolder() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  PageFolder(const PageFolder&) = delete;
  PageFolder& operator=(const PageFolder&) = delete;

  // The folder, ending in "/" like ProjectFolder.
  std::string Root() const { return root_ + "/"; }
  // `relative` may use "/" or backslashes as separators.
  std::string PathOf(std::string relative) const {
    for (char& c : relative) c = c == '\\' ? '/' : c;
    return Root() + relative;
  }

  void Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path path = PathOf(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(PathOf(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Sets the modification time far back, so a rewrite shows.
  void Age(const std::string& relative) const {
    std::filesystem::last_write_time(
        PathOf(relative), std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
  }
  bool Aged(const std::string& relative) const {
    return std::filesystem::last_write_time(PathOf(relative)) <
           std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  }

 private:
  std::string root_;
};

// How many times `needle` occurs in `text`.
inline int CountOf(const std::string& text, const std::string& needle) {
  int count = 0;
  for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1))
    ++count;
  return count;
}

}  // namespace veltrix::testing
