#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/EntryLists.h"
#include "project/TreeItem.h"

// TitlePath helpers: the text form of an entry's place in the index
// ("2docs\0guide\Introduction": a picture-set digit, the folder title and a
// backslash per enclosing folder, then the entry's own title).
namespace veltrix {

// The TitlePath that `item` has in EntryTitles, computed from the tree. Empty
// for the root. For a topic the digits come from its enclosing folders; with
// `withSlash` a folder gets its own digit and a trailing backslash too, so the
// result is the prefix that all entries inside it share. The digits are the
// characters of (picture / 2) of the items from the outermost folder down,
// one per segment; segments beyond them take "2" ("22" fills in). With
// pictures off (picture 43) a folder's FolderSet stands in for the picture.
std::string ItemTitlePath(const TreeItem* item, bool withSlash);

// A run of consecutive entries: `count` elements starting at `first`.
// `first` is the list's length when no element matched.
struct EntrySpan {
  std::size_t first = 0;
  std::size_t count = 0;
  bool operator==(const EntrySpan&) const = default;
};

// The entries inside a folder: `prefix` gets a trailing backslash when it
// lacks one; the span starts at the first title beginning with it and runs
// while the following titles do too.
EntrySpan EntryRange(const EntryLists& lists, std::string prefix);

// The run starting at the element equal to `exactTitle` (at 0 when
// `exactTitle` is empty; at the list's length when no element equals it) and
// continuing while titles start with `prefix` (taken as it is).
EntrySpan EntryRangeAt(const EntryLists& lists, std::string_view exactTitle,
                       std::string_view prefix);

// The index of the element of EntryTitles equal to `title`; the list's
// length when there is none.
std::size_t FindEntry(const EntryLists& lists, std::string_view title);

// The picture number held in an EntryImages element: a decimal number from 0
// to 2147483647, or a minus sign followed by zeros ("-0", "-000"), which is
// 0. Nothing for any other text. Project files keep pictures by this rule.
std::optional<std::int64_t> ReadPictureNumber(std::string_view text);

// ReadPictureNumber, with 10 (the default topic) for a text it refuses.
std::int64_t ParsePictureNumber(std::string_view text);

}  // namespace veltrix
