#include <cstdio>
#include <string>
#include <string_view>

#include "Floor.h"
#include "PageFile.h"

namespace veltrix::bench {
namespace {

// Position of `word` (lower case) in `text` from `from` on, ASCII letters
// folded; npos when absent. Jumps from '<' to '<', the first byte of every
// word searched for.
std::size_t FindFoldAscii(std::string_view text, std::string_view word, std::size_t from) {
  for (std::size_t at = text.find('<', from); at != std::string_view::npos;
       at = text.find('<', at + 1)) {
    if (text.size() - at < word.size()) break;
    std::size_t i = 1;
    while (i < word.size() && FoldAscii(text[at + i]) == word[i]) ++i;
    if (i == word.size()) return at;
  }
  return std::string_view::npos;
}

// The text between "<title...>" and the next "</title", or false.
bool FindTitle(std::string_view page, std::string_view& title) {
  const std::size_t open = FindFoldAscii(page, "<title", 0);
  if (open == std::string_view::npos) return false;
  const std::size_t start = page.find('>', open);
  if (start == std::string_view::npos) return false;
  const std::size_t end = FindFoldAscii(page, "</title", start + 1);
  if (end == std::string_view::npos) return false;
  title = page.substr(start + 1, end - start - 1);
  return true;
}

}  // namespace

int ReadTitles(const std::string& root) {
  FileBytes page;
  std::size_t pages = 0;
  std::size_t titled = 0;
  std::size_t titleBytes = 0;
  const bool ok = WalkFiles(root, false, [&](const FileInFolder& file) {
    if (!IsPageName(file.Name)) return true;
    if (!ReadWholeFile(file, page)) return false;
    ++pages;
    std::string_view title;
    if (FindTitle(page.View(), title)) {
      ++titled;
      titleBytes += title.size();
    }
    return true;
  });
  std::printf("%zu pages read, %zu with a title (%zu bytes of titles)\n", pages, titled,
              titleBytes);
  return ok ? 0 : 1;
}

}  // namespace veltrix::bench
