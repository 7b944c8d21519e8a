/*
 * Edits the three parallel entry lists together, so index i keeps describing one entry. EachList
 * applies one operation to titles, paths and images in turn. Moves and erases go through it, while
 * prefix replacement and unique titling touch only the titles. DisplayPathOfTitle turns a title
 * path into the text the tree shows.
 */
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
  // Bad ranges and lists of unequal length are rejected before any list changes, so the three
  // never drift apart.
  if (count == 0 || first + count > size || target > size) return;
  if (lists.EntryPaths.size() != size || lists.EntryImages.size() != size) return;
  // Moving forward rotates [first, target) so the run ends just before target; first 1, count 2
  // and target 5 turn A B C D E F into A D E B C F.
  if (target >= first + count) {
    EachList(lists, [&](std::vector<std::string>& list) {
      std::rotate(list.begin() + first, list.begin() + first + count, list.begin() + target);
    });
  } else if (target < first) {
    EachList(lists, [&](std::vector<std::string>& list) {
      std::rotate(list.begin() + target, list.begin() + first, list.begin() + first + count);
    });
  }
}

void EraseEntries(EntryLists& lists, std::size_t first, std::size_t count) {
  EachList(lists, [&](std::vector<std::string>& list) {
    // Each list is clamped on its own, so a shorter list loses only the entries it has.
    if (first >= list.size()) return;
    const std::size_t end = std::min(list.size(), first + count);
    list.erase(list.begin() + first, list.begin() + end);
  });
}

void ReplaceTitlePrefixes(EntryLists& lists, std::size_t first, std::size_t count,
                          std::size_t prefixLength, std::string_view replacement) {
  auto& titles = lists.EntryTitles;
  for (std::size_t i = first; i < first + count && i < titles.size(); ++i) {
    // A prefix longer than the title replaces the whole title.
    titles[i].replace(0, std::min(prefixLength, titles[i].size()), replacement);
  }
}

bool MakeTitlesUnique(EntryLists& lists, bool useName) {
  UniqueTitles taken(useName);
  taken.Reserve(lists.size());
  bool changed = false;
  for (std::string& title : lists.EntryTitles) {
    // Most titles are free already: claiming one in place costs no copy, and
    // a title once passed is not changed again, so the set may point into it.
    if (taken.ClaimIfFreeInPlace(title)) continue;
    title = taken.Claim(std::string_view(title));
    changed = true;
  }
  return changed;
}

std::string DisplayPathOfTitle(std::string_view rootText, std::string_view titlePath) {
  std::string path(rootText);
  for (std::size_t slash = titlePath.find('\\'); slash != std::string_view::npos;
       slash = titlePath.find('\\')) {
    std::string_view segment = titlePath.substr(0, slash);
    // Each folder segment longer than one character loses its first character; title path
    // 3Docs\Intro under Root gives Root\Docs\Intro, and the last part is kept whole.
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
