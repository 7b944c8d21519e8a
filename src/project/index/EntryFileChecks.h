#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// Whether entry files exist, as the index tree's dimming needs it. A file is
// checked on disk the first time it is asked for and the answer is kept, so
// rebuilding a large tree after an edit, Undo or Redo costs no file check per
// entry. Whoever may have changed files on disk (a scan, creating or loading
// an index, writing output) calls Forget.
namespace veltrix {

class EntryFileChecks {
 public:
  // Whether `folder` (ending in the separator) joined with the relative
  // path `relative` names a regular file. Answers for another folder than
  // the last one asked about start afresh.
  bool Exists(const std::string& folder, std::string_view relative);

  // Drops every kept answer.
  void Forget();

  // Records that the file exists, as a scan that just listed it knows.
  void Found(const std::string& folder, std::string_view relative);

 private:
  void UseFolder(const std::string& folder);

  std::string folder_;
  std::unordered_map<std::string, bool> exists_;
};

}  // namespace veltrix
