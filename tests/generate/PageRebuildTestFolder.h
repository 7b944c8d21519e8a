#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

// A real temporary folder for the page rewriting tests, removed afterwards.
namespace veltrix::testing {

// Paths here may use "/" or backslashes as separators, as entry paths do.
class PageFolder : public TempFolder {
 public:
  // The folder, ending in "/" like ProjectFolder.
  std::string Root() const { return Folder(); }
  std::string PathOf(const std::string& relative) const { return Folder() + Slashed(relative); }

  void Write(const std::string& relative, const std::string& bytes) const {
    WriteEntry(relative, bytes);
  }
  std::string Read(const std::string& relative) const { return ReadEntry(relative); }
  // Sets the modification time far back, so a rewrite shows.
  void Age(const std::string& relative) const {
    std::filesystem::last_write_time(
        PathOf(relative), std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
  }
  bool Aged(const std::string& relative) const {
    return std::filesystem::last_write_time(PathOf(relative)) <
           std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  }
};

// How many times `needle` occurs in `text`.
inline int CountOf(const std::string& text, const std::string& needle) {
  int count = 0;
  for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1))
    ++count;
  return count;
}

}  // namespace veltrix::testing
