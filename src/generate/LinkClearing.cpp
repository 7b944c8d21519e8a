#include "generate/LinkClearing.h"

#include <algorithm>
#include <filesystem>

#include "generate/Masks.h"
#include "generate/NavigationBlock.h"
#include "platform/Files.h"
#include "platform/FolderListing.h"
#include "platform/PageWriter.h"

namespace veltrix {
namespace {

bool IsClearablePage(const std::string& name) {
  // The walk works on full native paths, so only the native name matters
  // here: a backslash in it is just a character.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 == name.size()) return false;
  return PassesMask(std::string_view(name).substr(dot), PageMask);
}

void Collect(const std::string& folder, std::vector<ClearablePage>& pages) {
  std::vector<FolderEntry> entries = ListFolder(folder);
  SortListing(entries);
  for (const FolderEntry& entry : entries) {
    const std::string path = WithTrailingSeparator(folder) + entry.Name;
    if (entry.IsFolder) {
      Collect(path, pages);
      continue;
    }
    if (!IsClearablePage(entry.Name)) continue;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    pages.push_back({path, error ? 0 : static_cast<std::int64_t>(size)});
  }
}

}  // namespace

std::vector<ClearablePage> CollectClearablePages(const std::string& folder) {
  std::vector<ClearablePage> pages;
  if (DirectoryExists(folder)) Collect(folder, pages);
  return pages;
}

bool ClearPage(const std::string& path, const std::string& root) {
  std::string text;
  if (!ReadWholeFile(path, text)) return false;
  if (!RemoveAddedBlocks(text).Any()) return false;
  return WritePageInPlace(path, text, root) == PageWriteResult::Written;
}

std::int64_t ClearPreviouslyAddedLinks(Ui& ui, const std::string& folder,
                                       const bool& stopRequested) {
  ui.SetWaitCursor(true);
  const std::vector<ClearablePage> pages = CollectClearablePages(folder);
  std::int64_t total = 0;
  for (const ClearablePage& page : pages) total += page.Size;
  const std::int64_t step = std::max<std::int64_t>(total / 100, 1);

  std::int64_t remaining = total;
  std::int64_t changed = 0;
  for (const ClearablePage& page : pages) {
    if (!FileExists(page.Path)) continue;
    remaining -= page.Size;
    ui.SetProgress(std::min<std::int64_t>((total - remaining) / step, 100), 100);
    if (ClearPage(page.Path, folder)) ++changed;
    ui.ProcessEvents();
    if (stopRequested) break;
  }
  ui.SetProgress(0, 0);
  ui.SetWaitCursor(false);
  return changed;
}

}  // namespace veltrix
