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
  if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
  if (from >= haystack.size() || haystack.size() - from < needle.size()) {
    return std::string_view::npos;
  }
  const std::size_t last = haystack.size() - needle.size();
  // A byte without case (the "<" of a tag) can be looked for with memchr,
  // which is many times faster than a byte loop over a long page.
  const auto anchor = std::find_if(needle.begin(), needle.end(),
                                   [](char c) { return ToLowerAscii(c) == ToUpperAscii(c); });
  if (anchor != needle.end()) {
    const std::size_t offset = static_cast<std::size_t>(anchor - needle.begin());
    const char* const begin = haystack.data();
    for (std::size_t pos = from; pos <= last;) {
      const void* hit = std::memchr(begin + pos + offset, *anchor, last - pos + 1);
      if (hit == nullptr) break;
      pos = static_cast<std::size_t>(static_cast<const char*>(hit) - begin) - offset;
      if (EqualsNoCase(haystack.substr(pos, needle.size()), needle)) return pos;
      ++pos;
    }
    return std::string_view::npos;
  }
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
  for (std::size_t pos = haystack.size() - needle.size() + 1; pos-- > lowest;) {
    if (EqualsNoCase(haystack.substr(pos, needle.size()), needle)) return pos;
    if (pos == 0) break;
  }
  return std::string_view::npos;
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text);
  return {views.begin(), views.end()};
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  std::size_t size = 0;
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
    if (result > 2147483647LL) return false;
  }
  value = result;
  return true;
}

}  // namespace veltrix
