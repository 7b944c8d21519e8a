#include "project/index/EntryListEdits.h"

#include <algorithm>

#include "project/index/UniqueTitles.h"

namespace veltrix {

namespace {

template <typename Edit>
void EachList(EntryLists& lists, Edit edit) {
  edit(lists.EntryTitles);
  edit(lists.EntryPaths);
  edit(lists.EntryImages);
}

}  // namespace

void MoveEntries(EntryLists& lists, std::size_t first, std::size_t count, std::size_t target) {
  const std::size_t size = lists.size();
  if (count == 0 || first + count > size || target > size) return;
  if (lists.EntryPaths.size() != size || lists.EntryImages.size() != size) return;
  if (target >= first + count) {
    EachList(lists, [&](TextColumn& list) { list.rotate(first, first + count, target); });
  } else if (target < first) {
    EachList(lists, [&](TextColumn& list) { list.rotate(target, first, first + count); });
  }
}

void EraseEntries(EntryLists& lists, std::size_t first, std::size_t count) {
  EachList(lists, [&](TextColumn& list) { list.erase(first, count); });
}

void ReplaceTitlePrefixes(EntryLists& lists, std::size_t first, std::size_t count,
                          std::size_t prefixLength, std::string_view replacement) {
  auto& titles = lists.EntryTitles;
  for (std::size_t i = first; i < first + count && i < titles.size(); ++i) {
    std::string title(titles[i]);
    title.replace(0, std::min(prefixLength, title.size()), replacement);
    titles.set(i, title);
  }
}

bool MakeTitlesUnique(EntryLists& lists, bool useName) {
  UniqueTitles taken(useName);
  taken.Reserve(lists.size());
  bool changed = false;
  TextColumn& titles = lists.EntryTitles;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // Most titles are free already: claiming one in place costs no copy.
    if (taken.ClaimIfFree(titles[i])) continue;
    titles.set(i, taken.Claim(titles[i]));
    changed = true;
  }
  return changed;
}

std::string DisplayPathOfTitle(std::string_view rootText, std::string_view titlePath) {
  std::string path(rootText);
  for (std::size_t slash = titlePath.find('\\'); slash != std::string_view::npos;
       slash = titlePath.find('\\')) {
    std::string_view segment = titlePath.substr(0, slash);
    if (segment.size() > 1) segment.remove_prefix(1);
    path += '\\';
    path += segment;
    titlePath.remove_prefix(slash + 1);
  }
  path += '\\';
  path += titlePath;
  return path;
}

}  // namespace veltrix
