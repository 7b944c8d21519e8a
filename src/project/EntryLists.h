#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace veltrix {

// The three parallel lists of index entries, in display order (depth first).
// Element i of each list describes entry i.
struct EntryLists {
  std::vector<std::string> EntryTitles;  // TitlePath of each entry, unique
  std::vector<std::string> EntryPaths;   // relative path, backslash-separated
  std::vector<std::string> EntryImages;  // decimal picture number (8 + topic picture)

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
  void push_back(std::string title, std::string path, std::string image) {
    EntryTitles.push_back(std::move(title));
    EntryPaths.push_back(std::move(path));
    EntryImages.push_back(std::move(image));
  }
  bool operator==(const EntryLists&) const = default;
};

}  // namespace veltrix
