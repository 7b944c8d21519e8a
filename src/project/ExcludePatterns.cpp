/*
 * Parses the Exclude setting into two lists of glob patterns and matches names and paths against
 * them with a backtracking glob matcher. Patterns without "/" go to names_ and are tested against
 * the bare name. The others go to paths_ and are tested against the relative path after its
 * backslashes become "/".
 */
#include "project/ExcludePatterns.h"

#include <algorithm>

#include "base/Text.h"

namespace veltrix {

ExcludePatterns::ExcludePatterns(std::string_view patterns) {
  std::size_t start = 0;
  // The loop runs while start <= size, so a text ending in ";" (or an empty text) still yields a
  // last, empty piece, which the empty check skips. After the final piece, start becomes size()+1
  // and the loop ends.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view pattern = patterns.substr(start, end - start);
    start = end + 1;
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    while (!pattern.empty() && pattern.back() == ' ') pattern.remove_suffix(1);
    while (!pattern.empty() && pattern.back() == '/') pattern.remove_suffix(1);
    while (!pattern.empty() && pattern.front() == '/') pattern.remove_prefix(1);
    if (pattern.empty()) continue;
    (pattern.find('/') == std::string_view::npos ? names_ : paths_).emplace_back(pattern);
  }
}

bool ExcludePatterns::Excludes(std::string_view relativePath, std::string_view name) const {
  for (const std::string& pattern : names_) {
    if (GlobMatches(pattern, name)) return true;
  }
  // Returning here skips the path copy when there are no path patterns.
  if (paths_.empty()) return false;
  std::string path(relativePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  for (const std::string& pattern : paths_) {
    if (GlobMatches(pattern, path)) return true;
  }
  return false;
}

bool GlobMatches(std::string_view pattern, std::string_view text) {
  // Iterative matching with one backtrack point for the last "*": linear in
  // practice, never exponential.
  std::size_t p = 0;
  std::size_t t = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t starText = 0;
  while (t < text.size()) {
    // Records where this "*" stood and where in the text it began, then first lets it match
    // nothing.
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starText = t;
    } else if (p < pattern.size() && text[t] != '/' &&
               (pattern[p] == '?' || ToLowerAscii(pattern[p]) == ToLowerAscii(text[t]))) {
      // This branch runs only when text[t] is not "/", so neither "?" nor a literal consumes a
      // separator; only a "/" in the pattern matches one.
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '/' && text[t] == '/') {
      ++p;
      ++t;
    } else if (starAt != std::string_view::npos && text[starText] != '/') {
      // On a mismatch, the last "*" takes one more character and matching retries after it. The
      // check on text[starText] stops a star from crossing "/". For example, "genindex*.html"
      // matches "genindex-all.html" once the star covers "-all".
      p = starAt + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing "*"s match the empty rest, so "genindex*" matches "genindex" itself.
  return p == pattern.size();
}

}  // namespace veltrix
