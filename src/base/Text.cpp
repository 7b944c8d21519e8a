/*
 * Implements the ASCII byte-string helpers: case-folded comparison and search, line splitting and
 * joining, and digit parsing. The searches and the line splitter use memchr to skip bytes in bulk.
 * SplitLines and SplitLineViews both go through LineCursor, so all three agree on where lines end.
 */
#include "base/Text.h"

#include <algorithm>
#include <cstring>

namespace veltrix {

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLowerAscii(c);
  return lower;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToLowerAscii(x) == ToLowerAscii(y);
         });
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
  // An empty needle matches at `from` itself when `from` is within the haystack, end included.
  if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
  if (from >= haystack.size() || haystack.size() - from < needle.size()) {
    return std::string_view::npos;
  }
  const std::size_t last = haystack.size() - needle.size();
  // A byte without case (the "<" of a tag) can be looked for with memchr,
  // which is many times faster than a byte loop over a long page.
  const auto anchor = std::find_if(needle.begin(), needle.end(),
                                   [](char c) { return ToLowerAscii(c) == ToUpperAscii(c); });
  // The anchor is the needle's first byte with no case, such as a digit, punctuation or a
  // non-ASCII byte. Each memchr hit therefore fixes one candidate start, found by subtracting the
  // anchor's offset.
  if (anchor != needle.end()) {
    const std::size_t offset = static_cast<std::size_t>(anchor - needle.begin());
    const char* const begin = haystack.data();
    for (std::size_t pos = from; pos <= last;) {
      // Searches last - pos + 1 bytes from pos + offset, so no hit implies a start past `last`.
      // For a haystack of 10, a needle of 4, offset 2 and pos 0, it scans bytes 2 to 8, which are
      // starts 0 to 6.
      const void* hit = std::memchr(begin + pos + offset, *anchor, last - pos + 1);
      if (hit == nullptr) break;
      pos = static_cast<std::size_t>(static_cast<const char*>(hit) - begin) - offset;
      if (EqualsNoCase(haystack.substr(pos, needle.size()), needle)) return pos;
      ++pos;
    }
    return std::string_view::npos;
  }
  // With no anchor every needle byte is a letter, so each position is first checked against both
  // cases of the first letter.
  const char first = ToLowerAscii(needle[0]);
  const char firstUpper = ToUpperAscii(first);
  for (std::size_t pos = from; pos <= last; ++pos) {
    const char c = haystack[pos];
    if (c != first && c != firstUpper) continue;
    if (EqualsNoCase(haystack.substr(pos, needle.size()), needle)) return pos;
  }
  return std::string_view::npos;
}

std::size_t RFindNoCase(std::string_view haystack, std::string_view needle, std::size_t lowest) {
  if (haystack.size() < needle.size()) return std::string_view::npos;
  // Starts one past the last possible start and decrements before testing, so the first position
  // tried is size - needle.size(). Positions below `lowest` are never tried.
  for (std::size_t pos = haystack.size() - needle.size() + 1; pos-- > lowest;) {
    if (EqualsNoCase(haystack.substr(pos, needle.size()), needle)) return pos;
    if (pos == 0) break;
  }
  return std::string_view::npos;
}

bool LineCursor::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  // Two searches by memchr beat a test of every byte: the line feed, then a
  // carriage return before it.
  const char* begin = rest_.data();
  const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', rest_.size()));
  const std::size_t searched =
      feed == nullptr ? rest_.size() : static_cast<std::size_t>(feed - begin);
  // CR is looked for only before the line feed, so in "a\rb\n" the CR ends the first line "a".
  const auto* ret = static_cast<const char*>(std::memchr(begin, '\r', searched));
  if (ret == nullptr && feed == nullptr) {
    line = rest_;
    rest_ = {};
    return true;
  }
  const std::size_t end = ret != nullptr ? static_cast<std::size_t>(ret - begin) : searched;
  line = rest_.substr(0, end);
  // A CR LF pair is consumed as one line end, so "a\r\n" gives only "a". By contrast, "a\n\n"
  // gives "a" and an empty line.
  const bool crLf = ret != nullptr && end + 1 < rest_.size() && rest_[end + 1] == '\n';
  rest_.remove_prefix(end + (crLf ? 2 : 1));
  return true;
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  LineCursor cursor(text);
  for (std::string_view line; cursor.Next(line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text);
  return {views.begin(), views.end()};
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  std::size_t size = 0;
  // Sizes the result once: each line plus its two line-end bytes.
  for (const auto& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

bool ParseNumber(std::string_view text, long long& value) {
  if (text.empty()) return false;
  long long result = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    result = result * 10 + (c - '0');
    // The check runs after every digit, so the value stays far below long long's range before it
    // is refused. Leading zeros are accepted ("007" gives 7), and `value` is left unchanged on
    // failure.
    if (result > 2147483647LL) return false;
  }
  value = result;
  return true;
}

}  // namespace veltrix
