/*
 * Clears earlier navigation blocks from every page file under a folder. Collection walks the tree
 * depth first and records each page with its size. ClearPreviouslyAddedLinks then reads and strips
 * each page through ClearText, moves the progress bar by bytes, and finally commits the writer,
 * whose Problems gather the read and write failures for the report.
 */
#include "generate/LinkClearing.h"

#include <algorithm>
#include <filesystem>

#include "generate/Masks.h"
#include "generate/NavigationBlock.h"
#include "generate/PageRebuild.h"
#include "generate/WriteReport.h"
#include "platform/Files.h"
#include "platform/FolderListing.h"
#include "platform/PageWriter.h"

namespace veltrix {
namespace {

// Only the part from the last dot is tested, so "a.b.html" tests ".html". A name without a dot, or
// ending in one, is refused here, since an empty extension would pass any mask.
bool IsClearablePage(const std::string& name) {
  // The walk works on full native paths, so only the native name matters
  // here: a backslash in it is just a character.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 == name.size()) return false;
  return PassesMask(std::string_view(name).substr(dot), PageMask);
}

// Recursion follows the sorted listing. A size that cannot be read is stored as 0, so the page is
// still cleared but moves no progress.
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

// text is edited in place. Nothing is written when no block was removed, and only a Written result
// counts as a change.
bool ClearText(const std::string& path, std::string& text, PageWriter& writer) {
  if (!RemoveAddedBlocks(text).Any()) return false;
  return writer.Write(path, text).Result == PageWriteResult::Written;
}

}  // namespace

std::vector<ClearablePage> CollectClearablePages(const std::string& folder) {
  std::vector<ClearablePage> pages;
  if (DirectoryExists(folder)) Collect(folder, pages);
  return pages;
}

bool ClearPage(const std::string& path, PageWriter& writer) {
  std::string text;
  std::error_code error;
  if (!writer.Read(path, text, error)) {
    writer.Problems().AddFailure(path, FileAction::Read, error);
    return false;
  }
  return ClearText(path, text, writer);
}

std::int64_t ClearPreviouslyAddedLinks(Ui& ui, const InterfaceStrings& strings,
                                       const std::string& folder, const bool& stopRequested) {
  ui.SetWaitCursor(true);
  const std::vector<ClearablePage> pages = CollectClearablePages(folder);
  std::int64_t total = 0;
  for (const ClearablePage& page : pages) total += page.Size;
  // One percent of all bytes, at least 1 so the division below is never by zero. With 250 bytes,
  // step is 2: after 150 bytes the bar shows 75, and 250/2 = 125 at the end is capped to 100 by
  // the min.
  const std::int64_t step = std::max<std::int64_t>(total / 100, 1);

  PageWriter writer(folder);
  std::int64_t remaining = total;
  std::int64_t changed = 0;
  std::string text;
  for (const ClearablePage& page : pages) {
    std::error_code error;
    const bool read = writer.Read(page.Path, text, error);
    if (!read && error == std::errc::no_such_file_or_directory) continue;  // gone meanwhile
    remaining -= page.Size;
    ui.SetProgress(std::min<std::int64_t>((total - remaining) / step, 100), 100);
    if (!read) {
      writer.Problems().AddFailure(page.Path, FileAction::Read, error);
    } else if (ClearText(page.Path, text, writer)) {
      ++changed;
    }
    ui.ProcessEvents();
    // Checked after ProcessEvents, so a stop handled there ends the loop after the current page.
    if (stopRequested) break;
  }
  // Pages counted as changed wait in the writer until here; those that
  // could not be put in place are named with the failures.
  changed -= writer.Commit();
  ui.SetProgress(0, 0);
  ui.SetWaitCursor(false);
  ReportWriteProblems(ui, strings, writer.Problems());
  return changed;
}

}  // namespace veltrix
