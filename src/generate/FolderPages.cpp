/*
 * Reorders an index's walk so that each folder's best page stands where the folder opens.
 * FolderPageOrder first walks the title paths and keeps a stack of open folders, built from the
 * backslashes each title shares with the previous one. When a folder closes, it records the
 * best-ranked FolderPageRank page among that folder's direct entries. A second pass puts those
 * pages at their folders' opening positions and skips them at their own places.
 * PutFolderPagesFirst rebuilds the lists in that order.
 */
#include "generate/FolderPages.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/Text.h"

namespace veltrix {
namespace {

// A folder being walked: its depth (1 for a top-level folder), the walk
// position where it opened and the best page found among its own entries.
struct OpenFolder {
  std::int64_t Depth = 0;
  std::size_t OpenedAt = 0;
  std::size_t Page = 0;
  // A lower rank wins; rank 1 beats rank 3.
  int Rank = 0;  // 0: no page yet
};

struct ChosenPage {
  std::size_t OpenedAt = 0;
  std::int64_t Depth = 0;
  std::size_t Page = 0;
};

// Folder segments shared by two title paths: the backslashes inside their
// longest common prefix (a segment ends in one; titles hold none).
std::int64_t SharedSegments(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min(a.size(), b.size());
  std::int64_t shared = 0;
  // Example: "A\B\x" and "A\C\y" share "A\", so the result is 1.
  for (std::size_t i = 0; i < limit && a[i] == b[i]; ++i) {
    if (a[i] == '\\') ++shared;
  }
  return shared;
}

}  // namespace

int FolderPageRank(std::string_view relativePath) {
  const std::size_t slash = relativePath.rfind('\\');
  // A path that starts with a backslash has an empty folder name, so it ranks 0 like a file in the
  // project folder.
  if (slash == std::string_view::npos || slash == 0) return 0;
  const std::string_view name = relativePath.substr(slash + 1);
  // If there is no earlier backslash, the folder starts at 0. Example: "docs\docs.htm" gives
  // folder "docs" and name "docs.htm", which is rank 3.
  const std::size_t folderStart = relativePath.rfind('\\', slash - 1);
  const std::string_view folder =
      relativePath.substr(folderStart == std::string_view::npos ? 0 : folderStart + 1,
                          slash - (folderStart == std::string_view::npos ? 0 : folderStart + 1));
  if (EqualsNoCase(name, "index.html")) return 1;
  if (EqualsNoCase(name, "index.htm")) return 2;
  for (const std::string_view extension : {std::string_view(".html"), std::string_view(".htm")}) {
    // The exact-length check means "docs.html" can match only ".html" and "docs.htm" only ".htm".
    if (!folder.empty() && name.size() == folder.size() + extension.size() &&
        EqualsNoCase(name.substr(0, folder.size()), folder) &&
        EqualsNoCase(name.substr(folder.size()), extension)) {
      return 3;
    }
  }
  return 0;
}

std::vector<WalkStep> FolderPageOrder(const EntryLists& entries,
                                      const std::function<bool(std::size_t)>& included) {
  const std::size_t count = std::min(entries.EntryTitles.size(), entries.EntryPaths.size());
  auto isIncluded = [&included](std::size_t i) { return !included || included(i); };

  // First pass: the folders as the writers open and close them, and the page
  // each one takes.
  std::vector<OpenFolder> open;
  std::vector<ChosenPage> chosen;
  auto close = [&open, &chosen] {
    const OpenFolder& folder = open.back();
    // A folder with no qualifying page leaves no trace in chosen.
    if (folder.Rank > 0) chosen.push_back({folder.OpenedAt, folder.Depth, folder.Page});
    open.pop_back();
  };
  std::string_view previous;
  for (std::size_t i = 0; i < count; ++i) {
    if (!isIncluded(i)) continue;
    const std::string_view title = entries.EntryTitles[i];
    // The number of backslashes in the title is the depth of the entry's own folder.
    const auto folders = static_cast<std::int64_t>(std::count(title.begin(), title.end(), '\\'));
    const std::int64_t shared = SharedSegments(previous, title);
    while (!open.empty() && open.back().Depth > shared) close();
    for (std::int64_t depth = shared + 1; depth <= folders; ++depth) open.push_back({depth, i});
    if (folders > 0) {
      const int rank = FolderPageRank(entries.EntryPaths[i]);
      // The stack top is the entry's own folder, at depth `folders`. Closing leaves depth
      // `shared`, and the loop above pushes up to `folders`.
      OpenFolder& holder = open.back();
      // The comparison is strict, so among equal ranks the first page found stays.
      if (rank > 0 && (holder.Rank == 0 || rank < holder.Rank)) {
        holder.Rank = rank;
        holder.Page = i;
      }
    }
    previous = title;
  }
  while (!open.empty()) close();

  // Second pass: each page goes where its folder opens, outer folders first.
  std::sort(chosen.begin(), chosen.end(), [](const ChosenPage& a, const ChosenPage& b) {
    // At most one folder opens per depth at each entry, so the keys are distinct. Outer folders
    // come before inner ones opening at the same entry.
    return a.OpenedAt != b.OpenedAt ? a.OpenedAt < b.OpenedAt : a.Depth < b.Depth;
  });
  std::vector<char> isPage(count, 0);
  for (const ChosenPage& page : chosen) isPage[page.Page] = 1;
  std::vector<WalkStep> order;
  order.reserve(count);
  auto next = chosen.begin();
  for (std::size_t i = 0; i < count; ++i) {
    if (!isIncluded(i)) continue;
    // Pages whose folder opens at entry i come before entry i itself.
    for (; next != chosen.end() && next->OpenedAt == i; ++next) order.push_back({next->Page, true});
    // A chosen page has already been placed where its folder opens, so it is skipped here.
    if (!isPage[i]) order.push_back({i, false});
  }
  return order;
}

void PutFolderPagesFirst(EntryLists& entries) {
  const std::vector<WalkStep> order = FolderPageOrder(entries);
  // If the walk's length differs from entries.size(), the lists stay untouched.
  if (order.size() != entries.size()) return;
  EntryLists ordered;
  ordered.EntryTitles.reserve(order.size());
  ordered.EntryPaths.reserve(order.size());
  ordered.EntryImages.reserve(order.size());
  for (const WalkStep& step : order) {
    // Moving out of entries works because each index appears once in order and entries is replaced
    // whole afterwards.
    ordered.push_back(std::move(entries.EntryTitles[step.Entry]),
                      std::move(entries.EntryPaths[step.Entry]),
                      std::move(entries.EntryImages[step.Entry]));
  }
  entries = std::move(ordered);
}

}  // namespace veltrix
