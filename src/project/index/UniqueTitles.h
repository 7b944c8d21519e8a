#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/StringViewSet.h"

namespace veltrix {

// `text`, or when `existing` holds it (exact, case-sensitive), the first of
// text-1, text-2, ... that `existing` does not hold. With `useName` the
// number goes before the extension of the last component: a-1.htm.
std::string MakeUniqueTitle(std::string_view text, const std::vector<std::string>& existing,
                            bool useName);

// MakeUniqueTitle for a list that only grows: each Claim gives the result
// MakeUniqueTitle would give against every title added or claimed so far,
// and adds it. Near constant time per title, for many thousand entries.
class UniqueTitles {
 public:
  explicit UniqueTitles(bool useName) : useName_(useName) {}

  // Makes room for `count` titles at once, sparing rehashes as they arrive.
  void Reserve(std::size_t count) { titles_.Reserve(count); }

  // Adds a title that is already in the list.
  void Add(std::string_view title) { Take(title); }
  bool Contains(std::string_view title) const { return titles_.Contains(title); }

  // The unique form of `text`, now counted as taken.
  std::string Claim(std::string_view text);
  // The same, keeping `text` itself when it is free already.
  std::string Claim(std::string&& text);
  // Takes `text` when it is free and says so; leaves everything as it was
  // when it is taken (Claim then gives its unique form).
  bool ClaimIfFree(std::string_view text) { return Take(text); }
  // The same without a copy: `text` must stay as it is while this object
  // lives (the titles of a list gone through once, in order).
  bool ClaimIfFreeInPlace(std::string_view text) {
    return titles_.Insert(text, [](std::string_view same) { return same; });
  }

 private:
  // A copy of `text` that lives as long as this object.
  std::string_view Keep(std::string_view text);
  // Adds `title` unless it is taken; whether it was added.
  bool Take(std::string_view title);
  // The first free numbered form of `text`, taken.
  std::string NumberedTitle(std::string_view text);

  bool useName_;
  // The titles taken, kept in one arena: a title costs a copy into a block,
  // not an allocation of its own.
  std::pmr::monotonic_buffer_resource arena_;
  StringViewSet titles_;
  // Per stem and extension, the highest number handed out: every lower one
  // was taken then, and titles are never removed, so the search resumes
  // after it.
  std::unordered_map<std::string, std::int64_t> lastNumber_;
};

}  // namespace veltrix
