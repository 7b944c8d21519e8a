#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/FolderCursor.h"

// Whether entry files exist, as the index tree's dimming needs it. The first
// question about a folder lists it once; a name the listing does not hold
// (a missing file, mostly) is checked on its own through a cursor that keeps
// its folder open. Answers are kept until Forget: dimming a large tree
// costs one listing per folder rather than a file-system call per entry.
// Each rebuild of the index tree forgets, and so does whoever changes files
// on disk meanwhile (writing output).
namespace veltrix {

class EntryFileChecks {
 public:
  EntryFileChecks();
  ~EntryFileChecks();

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
  using Answers = std::vector<std::pair<std::string, bool>>;  // by name, sorted
  struct Folder {
    Answers answers;
    bool listed = false;  // every file the folder's listing found is in answers
  };

  void UseFolder(const std::string& folder);
  Folder& FolderFor(std::string_view part);
  // Adds the files of the folder `part` as found, once.
  void List(std::string_view part, Folder& known);

  std::string folder_;
  std::unique_ptr<FolderCursor> cursor_;
  // By the relative folder part, its backslash included.
  std::unordered_map<std::string, Folder, Hash, std::equal_to<>> folders_;
  // The folder asked about last.
  std::string_view lastPart_;
  Folder* last_ = nullptr;
};

}  // namespace veltrix
