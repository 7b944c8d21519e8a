/*
 * Answers whether files under one folder exist, caching each answer per folder part in a vector of
 * (name, exists) pairs kept sorted by name. Exists splits the relative path at the last backslash
 * and finds that part's answers, remembering the last part looked up. It then binary-searches the
 * name and, only on a miss, asks the FolderCursor and inserts the answer in order. Seed fills the
 * cache from scanned files as present, and a change of folder or Forget drops everything.
 */
#include "project/index/EntryFileChecks.h"

#include <algorithm>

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

EntryFileChecks::Answers& EntryFileChecks::AnswersFor(std::string_view part) {
  // lastPart_ views the key stored in the map, which stays put while the element exists; Forget
  // resets both.
  if (last_ != nullptr && part == lastPart_) return *last_;
  auto found = folders_.find(part);
  if (found == folders_.end()) found = folders_.emplace(std::string(part), Answers()).first;
  lastPart_ = found->first;
  last_ = &found->second;
  return found->second;
}

bool EntryFileChecks::Exists(const std::string& folder, std::string_view relative) {
  UseFolder(folder);
  const auto [part, name] = Split(relative);
  Answers& answers = AnswersFor(part);
  const auto at = std::lower_bound(answers.begin(), answers.end(), name, NameBefore);
  if (at != answers.end() && at->first == name) return at->second;
  // A negative size from the cursor counts as missing.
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

void EntryFileChecks::Seed(const std::string& folder,
                           const std::vector<std::string>& scannedFiles) {
  Forget();
  UseFolder(folder);
  for (const std::string& scanned : scannedFiles) {
    if (scanned.empty()) continue;
    // substr(1) skips the first character of each scanned entry, its state code.
    const auto [part, name] = Split(std::string_view(scanned).substr(1));
    AnswersFor(part).emplace_back(std::string(name), true);
  }
  for (auto& [part, answers] : folders_) {
    // Seeded answers arrive unsorted and may repeat; sorting and unique give the order that
    // Exists' lower_bound needs.
    std::sort(answers.begin(), answers.end());
    answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
  }
}

}  // namespace veltrix
