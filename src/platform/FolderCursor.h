#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace veltrix {

// Reaches many files below one folder in an order that keeps files of a
// folder together (the entry lists do). The last folder stays open, so each
// file costs a one-component lookup instead of a walk along its whole path.
class FolderCursor {
 public:
  // `root` is a native folder path ending in the separator; relative paths
  // below are backslash-separated.
  explicit FolderCursor(std::string root);
  ~FolderCursor();
  FolderCursor(const FolderCursor&) = delete;
  FolderCursor& operator=(const FolderCursor&) = delete;

  // The size of the regular file (links followed), or -1 when there is none.
  // Files past the system's path limit are reached too.
  std::int64_t FileSize(std::string_view relativePath);
  // FileSize telling a file that is not there (-1 and `error` empty: no such
  // file or folder, or something other than a regular file) from one the
  // system could not check (-1 and `error` its reason: a name too long, a
  // folder without search permission).
  std::int64_t FileSize(std::string_view relativePath, std::error_code& error);

  // The whole regular file as ReadWholeFile reads it, in storage the cursor
  // keeps for the next read (the view lasts until then); nothing when it
  // cannot be read.
  std::optional<std::string_view> ReadFile(std::string_view relativePath);

  // True when the file is there as FileSize would find it (a regular file,
  // links followed), answered from one listing per folder: cheaper than a
  // size check per file when the sizes are not needed.
  bool HoldsFile(std::string_view relativePath);

 private:
  // Opens the folder of `relativePath` when it is not the open one; returns
  // its descriptor (-1 when it cannot be opened) and sets `name` to the
  // file name.
  int FolderOf(std::string_view relativePath, std::string& name);

  std::string root_;
  std::string openFolder_;  // relative folder part, with its backslash
  int fd_ = -1;
  int openError_ = 0;  // errno of a failed open
  bool opened_ = false;
  std::string readStorage_;

  std::string listedFolder_;              // relative folder part whose files are listed
  std::vector<std::string> listedFiles_;  // sorted by bytes
  bool listed_ = false;
};

}  // namespace veltrix
