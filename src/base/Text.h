#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Byte-string helpers. Texts are never decoded; case folding is ASCII only.
namespace veltrix {

inline char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
inline char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// Position of `needle` in `haystack` at or after `from`, ASCII case folded;
// npos when absent.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);
// Last position of `needle` that starts at `lowest` or later; npos when absent.
std::size_t RFindNoCase(std::string_view haystack, std::string_view needle, std::size_t lowest = 0);

// Splits at CR LF, LF or CR. A final line end does not make an empty line.
std::vector<std::string> SplitLines(std::string_view text);
// SplitLines without the copies: views into `text`, valid while it is.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// The lines SplitLineViews gives, one at a time, for a text too large for a
// list of its lines: Next sets `line` and says whether there was one.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : rest_(text) {}
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;
};

// The lines joined with CR LF after each one.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// A number judged by its digits: true and the value for a non-empty run of
// 0-9 alone whose value is at most 2147483647.
bool ParseNumber(std::string_view text, long long& value);

}  // namespace veltrix
