#include "project/index/TitlePath.h"

#include <vector>

#include "base/Text.h"
#include "project/index/IndexTree.h"

namespace veltrix {

namespace {

// The digits an item contributes: its picture set, read from the picture.
// With pictures off every folder shows 43, which would read as "21", so the
// set its segment carried is used instead; otherwise titles of nested
// folders could never be found again.
std::string SetDigits(const TreeItem* item) {
  if (item->Picture == FolderPictureImageOff && item->FolderSet >= 0) {
    return std::to_string(item->FolderSet);
  }
  return std::to_string(item->Picture / 2);
}

}  // namespace

std::string ItemTitlePath(const TreeItem* item, bool withSlash) {
  if (item == nullptr || item->Parent == nullptr) return {};

  // The item and its ancestors below the root, innermost first.
  std::vector<const TreeItem*> chain;
  for (const TreeItem* at = item; at->Parent != nullptr; at = at->Parent) chain.push_back(at);

  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '\\';
    path += (*it)->Text;
  }
  if (withSlash) path += '\\';

  // A topic's own picture says nothing about a folder, so it starts the
  // digits at its parent; a folder asked for with the slash has a digit too.
  const TreeItem* start = item;
  if (!item->HasChildren() && !withSlash) start = item->Parent;
  std::string digits = "22";
  for (const TreeItem* at = start; at->Parent != nullptr; at = at->Parent) {
    digits.insert(0, SetDigits(at));
  }

  std::string result;
  std::size_t digit = 0;
  std::size_t from = 0;
  for (std::size_t slash = path.find('\\'); slash != std::string::npos;
       slash = path.find('\\', from)) {
    // Every segment takes one digit; a path with more segments than digits
    // can only come from texts holding backslashes, and stays without one.
    if (digit < digits.size()) result += digits[digit++];
    result.append(path, from, slash + 1 - from);
    from = slash + 1;
  }
  result.append(path, from, std::string::npos);
  return result;
}

namespace {

std::size_t RunLength(const TextColumn& titles, std::size_t first, std::string_view prefix) {
  std::size_t end = first;
  while (end < titles.size() && StartsWith(titles[end], prefix)) ++end;
  return end - first;
}

}  // namespace

EntrySpan EntryRange(const EntryLists& lists, std::string prefix) {
  if (prefix.empty() || prefix.back() != '\\') prefix += '\\';
  const auto& titles = lists.EntryTitles;
  std::size_t first = 0;
  while (first < titles.size() && !StartsWith(titles[first], prefix)) ++first;
  return {first, RunLength(titles, first, prefix)};
}

EntrySpan EntryRangeAt(const EntryLists& lists, std::string_view exactTitle,
                       std::string_view prefix) {
  const auto& titles = lists.EntryTitles;
  std::size_t first = 0;
  if (!exactTitle.empty()) {
    while (first < titles.size() && titles[first] != exactTitle) ++first;
  }
  return {first, RunLength(titles, first, prefix)};
}

std::size_t FindEntry(const EntryLists& lists, std::string_view title) {
  const auto& titles = lists.EntryTitles;
  std::size_t index = 0;
  while (index < titles.size() && titles[index] != title) ++index;
  return index;
}

std::optional<std::int64_t> ReadPictureNumber(std::string_view text) {
  long long value = 0;
  if (ParseNumber(text, value)) return static_cast<std::int64_t>(value);
  // "-0" is a number and not negative.
  if (text.size() > 1 && text[0] == '-' && ParseNumber(text.substr(1), value) && value == 0) {
    return 0;
  }
  return std::nullopt;
}

std::int64_t ParsePictureNumber(std::string_view text) {
  return ReadPictureNumber(text).value_or(10);
}

}  // namespace veltrix
