#include "generate/PageTitle.h"

#include <algorithm>

#include "base/Text.h"
#include "generate/Masks.h"
#include "platform/Files.h"

namespace veltrix {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The page as the title search sees it: its lines, each followed by CR LF.
// Only script pages need this, since the length rules of the script strip
// count the line ends; the tag searches never match inside a line end.
std::string JoinedLines(std::string_view text) {
  std::string joined;
  joined.reserve(text.size() + text.size() / 16 + 2);
  std::size_t start = 0;
  for (std::size_t end = text.find_first_of("\r\n"); end != npos;
       end = text.find_first_of("\r\n", start)) {
    joined.append(text.substr(start, end - start));
    joined += "\r\n";
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  if (start < text.size()) {
    joined.append(text.substr(start));
    joined += "\r\n";
  }
  return joined;
}

// The text in front of each "<?" block; each block runs to the first "?>"
// after its "<?". Scanning stops when 15 bytes or fewer remain after a block,
// and text after the last block is not kept.
std::string TextOutsideScript(std::string_view text) {
  std::string kept;
  std::string_view rest = text;
  while (rest.size() > 15) {
    const std::size_t open = rest.find("<?");
    if (open == npos) break;
    kept.append(rest.substr(0, open));
    const std::size_t close = rest.find("?>", open);
    if (close != npos && rest.size() - (close + 2) >= 15) {
      rest.remove_prefix(close + 2);
    } else {
      rest = {};
    }
  }
  return kept;
}

// The text between `open` (the position just after an opening tag's name,
// e.g. after "<h1") and the closing tag, skipping the rest of the opening tag
// up to its ">"; empty when either is missing.
std::string_view ElementText(std::string_view text, std::size_t open, std::string_view closeTag) {
  const std::size_t start = text.find('>', open);
  if (start == npos) return {};
  const std::size_t end = FindNoCase(text, closeTag, start + 1);
  if (end == npos) return {};
  return text.substr(start + 1, end - start - 1);
}

std::string_view HeadingText(std::string_view text) {
  const std::size_t body = FindNoCase(text, "<body");
  if (body == npos) return {};
  const std::size_t h1 = FindNoCase(text, "<h1", body + 5);
  if (h1 != npos) return ElementText(text, h1 + 3, "</h1");
  const std::size_t h2 = FindNoCase(text, "<h2", body + 5);
  if (h2 != npos) return ElementText(text, h2 + 3, "</h2");
  return {};
}

// Removes the first anchor's opening tag (through its ">") and the first
// "</a>" after it; an unclosed opening tag runs to the end.
std::string WithoutFirstAnchor(std::string_view title) {
  const std::size_t open = FindNoCase(title, "<a ");
  if (open == npos) return std::string(title);
  std::string result(title.substr(0, open));
  const std::size_t tagEnd = title.find('>', open);
  if (tagEnd == npos) return result;
  const std::string_view after = title.substr(tagEnd + 1);
  const std::size_t close = FindNoCase(after, "</a>");
  if (close == npos) {
    result.append(after);
  } else {
    result.append(after.substr(0, close));
    result.append(after.substr(close + 4));
  }
  return result;
}

// Appends `title` with each line end (CR LF, CR or LF) as one blank and each
// backslash as "/".
void AppendCleanTitle(std::string& out, std::string_view title) {
  for (std::size_t i = 0; i < title.size(); ++i) {
    const char c = title[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < title.size() && title[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += c == '\\' ? '/' : c;
    }
  }
}

}  // namespace

std::string PageTitleFromText(std::string_view pageText, std::string_view relativePath,
                              bool useTitle, bool useHead) {
  std::string scriptFree;
  std::string_view text = pageText;
  if (PassesMask(relativePath, ScriptMask)) {
    scriptFree = TextOutsideScript(JoinedLines(pageText));
    if (scriptFree.size() < 16) return std::string(relativePath);
    text = scriptFree;
  }

  std::string_view title;
  std::string heading;  // the heading once its anchor is taken out
  if (useTitle) {
    const std::size_t open = FindNoCase(text, "<title>");
    if (open != npos) {
      const std::size_t close = FindNoCase(text, "</title>", open + 7);
      if (close != npos) title = text.substr(open + 7, close - open - 7);
    }
  } else if (useHead) {
    heading = WithoutFirstAnchor(HeadingText(text));
    title = heading;
  }
  if (title.empty()) return std::string(relativePath);

  const std::size_t slash = relativePath.rfind('\\');
  const std::string_view folder =
      slash == npos ? std::string_view() : relativePath.substr(0, slash + 1);
  std::string result;
  result.reserve(folder.size() + title.size());
  result.append(folder);
  AppendCleanTitle(result, title);
  return result;
}

std::string ReadPageTitle(const Settings& settings, const std::string& projectFolder,
                          std::string_view relativePath) {
  FolderCursor cursor(projectFolder);
  return ReadPageTitle(settings, relativePath, cursor);
}

std::string ReadPageTitle(const Settings& settings, std::string_view relativePath,
                          FolderCursor& cursor) {
  if (!settings.UseTitle && !settings.UseHead) return std::string(relativePath);
  // Only regular files are read, so a named pipe never blocks here.
  const std::optional<std::string_view> page = cursor.ReadFile(relativePath);
  if (!page) return std::string(relativePath);
  return PageTitleFromText(*page, relativePath, settings.UseTitle, settings.UseHead);
}

std::string AddFolderDigits(std::string_view text, std::int64_t imageFolders) {
  const std::string digits = std::to_string(imageFolders);
  std::string result;
  const auto folders = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\\'));
  result.reserve(text.size() + folders * digits.size());
  std::size_t start = 0;
  for (std::size_t slash = text.find('\\'); slash != npos; slash = text.find('\\', start)) {
    result += digits;
    result.append(text.substr(start, slash + 1 - start));
    start = slash + 1;
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace veltrix
