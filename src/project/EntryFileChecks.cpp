#include "project/EntryFileChecks.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/FolderListing.h"

namespace veltrix {

namespace {

// The folder part (through the last backslash) and the name.
std::pair<std::string_view, std::string_view> Split(std::string_view relative) {
  const std::size_t slash = relative.rfind('\\');
  const std::size_t cut = slash == std::string_view::npos ? 0 : slash + 1;
  return {relative.substr(0, cut), relative.substr(cut)};
}

bool NameBefore(const std::pair<std::string, bool>& answer, std::string_view name) {
  return answer.first < name;
}

}  // namespace

EntryFileChecks::EntryFileChecks() = default;
EntryFileChecks::~EntryFileChecks() = default;

void EntryFileChecks::UseFolder(const std::string& folder) {
  if (cursor_ && folder == folder_) return;
  Forget();
  folder_ = folder;
  cursor_ = std::make_unique<FolderCursor>(folder);
}

EntryFileChecks::Folder& EntryFileChecks::FolderFor(std::string_view part) {
  if (last_ != nullptr && part == lastPart_) return *last_;
  auto found = folders_.find(part);
  if (found == folders_.end()) found = folders_.emplace(std::string(part), Folder()).first;
  lastPart_ = found->first;
  last_ = &found->second;
  return found->second;
}

void EntryFileChecks::List(std::string_view part, Folder& known) {
  known.listed = true;
  Answers& answers = known.answers;
  for (FolderEntry& entry : ListFolder(NativePath(folder_, part))) {
    if (!entry.IsFolder) answers.emplace_back(std::move(entry.Name), true);
  }
  // A name asked about before keeps its answer; files are the same either
  // way, since both find regular files with links followed.
  std::stable_sort(answers.begin(), answers.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  answers.erase(std::unique(answers.begin(), answers.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                answers.end());
}

bool EntryFileChecks::Exists(const std::string& folder, std::string_view relative) {
  UseFolder(folder);
  const auto [part, name] = Split(relative);
  Folder& known = FolderFor(part);
  Answers& answers = known.answers;
  auto at = std::lower_bound(answers.begin(), answers.end(), name, NameBefore);
  if (at != answers.end() && at->first == name) return at->second;
  if (!known.listed) {
    // One listing answers for every file of the folder at once.
    List(part, known);
    at = std::lower_bound(answers.begin(), answers.end(), name, NameBefore);
    if (at != answers.end() && at->first == name) return at->second;
  }
  // Not listed: missing, or out of the listing's sight (an unreadable
  // folder, a name holding a separator). The file decides.
  const bool exists = cursor_->FileSize(relative) >= 0;
  answers.emplace(at, std::string(name), exists);
  return exists;
}

void EntryFileChecks::Forget() {
  folder_.clear();
  cursor_.reset();
  folders_.clear();
  lastPart_ = {};
  last_ = nullptr;
}

}  // namespace veltrix
