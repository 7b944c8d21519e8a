#include "project/index/EntryFileChecks.h"

#include "platform/Files.h"

namespace veltrix {

void EntryFileChecks::UseFolder(const std::string& folder) {
  if (folder == folder_) return;
  exists_.clear();
  folder_ = folder;
}

bool EntryFileChecks::Exists(const std::string& folder, std::string_view relative) {
  UseFolder(folder);
  auto [at, added] = exists_.try_emplace(std::string(relative), false);
  if (added) at->second = FileExists(NativePath(folder, relative));
  return at->second;
}

void EntryFileChecks::Found(const std::string& folder, std::string_view relative) {
  UseFolder(folder);
  exists_.insert_or_assign(std::string(relative), true);
}

void EntryFileChecks::Forget() {
  exists_.clear();
  folder_.clear();
}

}  // namespace veltrix
