#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Whether entry files exist, as the index tree's dimming needs it. Each
// folder of entries is listed once, the first time one of its files is
// asked for, and the answers are kept: rebuilding a large tree after an
// edit, Undo or Redo costs no file-system call per entry, and the first
// rebuild one listing per folder instead of a check per file. Whoever may
// have changed files on disk (a scan, creating or loading an index, writing
// output) calls Forget.
namespace veltrix {

class EntryFileChecks {
 public:
  // Whether `folder` (ending in the separator) joined with the relative
  // path `relative` names a regular file (a link to one counts), as
  // FileExists(NativePath(folder, relative)) said when first asked. Answers
  // for another folder than the last one asked about start afresh.
  bool Exists(const std::string& folder, std::string_view relative);

  // Drops every kept answer.
  void Forget();

 private:
  // Looked up by string_view, so asking costs no copy of the path.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  struct Listed {
    std::vector<std::string> files;  // names of the files listed, sorted
    // Names the listing lacked, checked one by one: a file system that
    // ignores letter case finds them where the listing's exact names do not.
    std::vector<std::pair<std::string, bool>> checked;
  };
  template <typename Value>
  using TextMap = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

  Listed& FolderOf(std::string_view part);
  bool Check(std::string_view relative);

  std::string folder_;
  TextMap<Listed> folders_;  // by the relative folder part, its separator included
  TextMap<bool> paths_;      // paths whose name cannot be looked up in a listing
  // The folder asked about last: entries of one folder come together.
  std::string_view lastPart_;
  Listed* last_ = nullptr;
};

}  // namespace veltrix
