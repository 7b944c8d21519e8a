#include "project/index/EntryFileChecks.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/FolderListing.h"

namespace veltrix {

namespace {

bool IsPathSeparator(char c) { return c == '\\' || c == NativeSeparator(); }

}  // namespace

EntryFileChecks::Listed& EntryFileChecks::FolderOf(std::string_view part) {
  if (last_ != nullptr && part == lastPart_) return *last_;
  auto found = folders_.find(part);
  if (found == folders_.end()) {
    Listed listed;
    for (FolderEntry& entry : ListFolder(NativePath(folder_, part))) {
      if (!entry.IsFolder) listed.files.push_back(std::move(entry.Name));
    }
    std::sort(listed.files.begin(), listed.files.end());
    found = folders_.emplace(std::string(part), std::move(listed)).first;
  }
  lastPart_ = found->first;
  last_ = &found->second;
  return found->second;
}

bool EntryFileChecks::Check(std::string_view relative) {
  const std::string path = NativePath(folder_, relative);
  return FileExists(path);
}

bool EntryFileChecks::Exists(const std::string& folder, std::string_view relative) {
  if (folder != folder_) {
    Forget();
    folder_ = folder;
  }
  std::size_t cut = relative.size();
  while (cut > 0 && !IsPathSeparator(relative[cut - 1])) --cut;
  const std::string_view name = relative.substr(cut);
  if (name.empty() || name == "." || name == "..") {
    // No name to find in a listing: asked once as it stands.
    if (const auto known = paths_.find(relative); known != paths_.end()) return known->second;
    return paths_.emplace(relative, Check(relative)).first->second;
  }

  Listed& listed = FolderOf(relative.substr(0, cut));
  if (std::binary_search(listed.files.begin(), listed.files.end(), name)) return true;
  for (const auto& [checked, exists] : listed.checked) {
    if (checked == name) return exists;
  }
  const bool exists = Check(relative);
  listed.checked.emplace_back(name, exists);
  return exists;
}

void EntryFileChecks::Forget() {
  folder_.clear();
  folders_.clear();
  paths_.clear();
  lastPart_ = {};
  last_ = nullptr;
}

}  // namespace veltrix
