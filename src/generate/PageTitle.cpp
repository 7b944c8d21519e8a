#include "generate/PageTitle.h"

#include <algorithm>
#include <cctype>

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

// The first H1-H6 element's text at or after `from`.
std::string_view NextHeadingText(std::string_view text, std::size_t from) {
  for (std::size_t at = FindNoCase(text, "<h", from); at != npos;
       at = FindNoCase(text, "<h", at + 2)) {
    if (at + 2 < text.size() && text[at + 2] >= '1' && text[at + 2] <= '6') {
      const char close[] = {'<', '/', 'h', text[at + 2], '\0'};
      return ElementText(text, at + 3, close);
    }
  }
  return {};
}

// The charset a page declares before its body: the name after the first
// "charset=" (quoted or not), or empty.
std::string DeclaredCharset(std::string_view text) {
  std::size_t end = FindNoCase(text, "<body");
  if (end == npos) end = text.size();
  std::size_t at = FindNoCase(text.substr(0, end), "charset=");
  if (at == npos) return {};
  at += 8;
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
  std::size_t stop = at;
  while (stop < text.size() && stop - at < 40 &&
         (std::isalnum(static_cast<unsigned char>(text[stop])) || text[stop] == '-' ||
          text[stop] == '_')) {
    ++stop;
  }
  return std::string(text.substr(at, stop - at));
}

// The title element's text, or empty.
std::string_view TitleElementText(std::string_view text) {
  const std::size_t open = FindNoCase(text, "<title>");
  if (open == npos) return {};
  const std::size_t close = FindNoCase(text, "</title>", open + 7);
  return close == npos ? std::string_view() : text.substr(open + 7, close - open - 7);
}

bool IsTagBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The length of an anchor tag's name part at `at`: "<a" followed by a blank
// or ">" (an opening tag), or "</a" followed by a blank or ">" (a closing
// one); 0 when another tag (such as "<abbr>") or text starts there.
std::size_t AnchorTagStart(std::string_view text, std::size_t at) {
  const std::size_t name = text.substr(at, 2) == "</" ? at + 2 : at + 1;
  if (name >= text.size() || (text[name] != 'a' && text[name] != 'A')) return 0;
  if (name + 1 < text.size() && !IsTagBlank(text[name + 1]) && text[name + 1] != '>') return 0;
  return name + 1 - at;
}

// Removes every anchor element's tags, keeping its text: a heading's
// permalinks and self-links would otherwise become links inside the index
// entry's own link. An opening tag without ">" runs to the end.
std::string WithoutAnchors(std::string_view title) {
  std::string result;
  result.reserve(title.size());
  std::size_t start = 0;
  for (std::size_t at = title.find('<'); at != npos; at = title.find('<', at + 1)) {
    if (AnchorTagStart(title, at) == 0) continue;
    result.append(title.substr(start, at - start));
    const std::size_t tagEnd = title.find('>', at);
    if (tagEnd == npos) return result;
    start = tagEnd + 1;
    at = tagEnd;
  }
  result.append(title.substr(start));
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
    title = TitleElementText(text);
  } else if (useHead) {
    heading = WithoutAnchors(HeadingText(text));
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

PageTitleTexts PageTitleTextsFromText(std::string_view pageText, std::string_view relativePath) {
  std::string scriptFree;
  std::string_view text = pageText;
  if (PassesMask(relativePath, ScriptMask)) {
    scriptFree = TextOutsideScript(JoinedLines(pageText));
    if (scriptFree.size() < 16) return {};
    text = scriptFree;
  }
  PageTitleTexts texts;
  texts.Title = TitleElementText(text);
  texts.Charset = DeclaredCharset(text);
  const std::string_view heading = HeadingText(text);
  texts.Heading = WithoutAnchors(heading);
  if (!heading.empty()) {
    const std::size_t after =
        static_cast<std::size_t>(heading.data() - text.data()) + heading.size();
    texts.NextHeading = WithoutAnchors(NextHeadingText(text, after + 1));
  }
  return texts;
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
