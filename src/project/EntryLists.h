#pragma once

#include <cstddef>
#include <string_view>

#include "base/TextColumn.h"

namespace veltrix {

// The three parallel lists of index entries, in display order (depth first).
// Element i of each list describes entry i. Each list keeps its texts in a
// TextColumn: compact, and cheap to copy (a copy shares the stored bytes).
struct EntryLists {
  TextColumn EntryTitles;  // TitlePath of each entry, unique
  TextColumn EntryPaths;   // relative path, backslash-separated
  TextColumn EntryImages;  // decimal picture number (8 + topic picture)

  std::size_t size() const { return EntryTitles.size(); }
  bool empty() const { return EntryTitles.empty(); }
  void reserve(std::size_t count) {
    EntryTitles.reserve(count);
    EntryPaths.reserve(count);
    EntryImages.reserve(count);
  }
  void clear() {
    EntryTitles.clear();
    EntryPaths.clear();
    EntryImages.clear();
  }
  void push_back(std::string_view title, std::string_view path, std::string_view image) {
    EntryTitles.push_back(title);
    EntryPaths.push_back(path);
    EntryImages.push_back(image);
  }
  bool operator==(const EntryLists&) const = default;
};

}  // namespace veltrix
