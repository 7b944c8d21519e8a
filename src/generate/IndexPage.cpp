/*
 * Escapes titles, text and link addresses for the index page and writes the classic page's head
 * and tail. Every escape runs through AppendReplaced with a 256-entry table, built at compile
 * time, chosen per use: titles, plain text, tag bodies and link addresses each replace a different
 * set of bytes. AppendTitleMarkup splits a page title into text and tags so each part gets its own
 * table, and IsFileNameTitle tells whether a title is a file name, possibly with a clash suffix.
 */
#include "generate/IndexPage.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "generate/FolderLinkScripts.h"
#include "generate/IndexScript.h"

namespace veltrix {

namespace {

using Replacements = std::array<const char*, 256>;

// Appends `text` with each byte that has a replacement (indexed by byte; null
// keeps it) replaced. Runs of kept bytes go in with one append each.
void AppendReplaced(std::string& out, std::string_view text, const Replacements& replacements) {
  // run marks the first byte not yet copied. Example: "a\b" with the title table appends "a", then
  // "/", then the rest "b".
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* replacement = replacements[static_cast<unsigned char>(text[i])];
    if (replacement == nullptr) continue;
    out.append(text.substr(run, i - run));
    out += replacement;
    run = i + 1;
  }
  out.append(text.substr(run));
}

std::string Replaced(std::string_view text, const Replacements& replacements) {
  std::string result;
  result.reserve(text.size());
  AppendReplaced(result, text, replacements);
  return result;
}

// Backslashes become slashes and quotes become &quot;, while &, < and > pass, so entities and
// markup already in a title survive.
constexpr Replacements TitleReplacements() {
  Replacements table{};
  table['\\'] = "/";
  table['"'] = "&quot;";
  return table;
}

// Adds the three markup characters, for text that must show literally, such as a file name.
constexpr Replacements TextReplacements() {
  Replacements table = TitleReplacements();
  table['&'] = "&amp;";
  table['<'] = "&lt;";
  table['>'] = "&gt;";
  return table;
}

// Inside a tag only backslashes change; the quotes around attribute values must stay.
constexpr Replacements TagReplacements() {
  Replacements table{};
  table['\\'] = "/";
  return table;
}

// Bytes that would end or change part of a URL, and the quote that would end the HREF, are
// percent-encoded; a percent already in the path is encoded too, so "a%20b" becomes "a%2520b".
constexpr Replacements LinkReplacements() {
  Replacements table{};
  table['\\'] = "/";
  table['%'] = "%25";
  table['#'] = "%23";
  table['?'] = "%3F";
  table['&'] = "%26";
  table['"'] = "%22";
  return table;
}

constexpr Replacements kTitleReplacements = TitleReplacements();
constexpr Replacements kTextReplacements = TextReplacements();
constexpr Replacements kTagReplacements = TagReplacements();
constexpr Replacements kLinkReplacements = LinkReplacements();

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The end of the tag starting at `at` (just past its ">"), or npos when the
// "<" there does not open one.
std::size_t TagEnd(std::string_view text, std::size_t at) {
  // A "<" only opens a tag when a letter, "/" or "!" follows, so "a < b" stays text; so does a "<"
  // with no later ">" or at the very end.
  if (at + 1 >= text.size()) return std::string_view::npos;
  const char next = text[at + 1];
  if (!IsAsciiLetter(next) && next != '/' && next != '!') return std::string_view::npos;
  const std::size_t close = text.find('>', at + 2);
  return close == std::string_view::npos ? close : close + 1;
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string EscapeTitle(std::string_view title) { return Replaced(title, kTitleReplacements); }

void AppendEscapedTitle(std::string& out, std::string_view title) {
  AppendReplaced(out, title, kTitleReplacements);
}

void AppendTitleMarkup(std::string& out, std::string_view title) {
  std::size_t textStart = 0;
  for (std::size_t at = title.find('<'); at != std::string_view::npos;
       at = title.find('<', at + 1)) {
    const std::size_t end = TagEnd(title, at);
    // An unmatched "<" stays inside the current text run and is written by the title table.
    if (end == std::string_view::npos) continue;
    AppendReplaced(out, title.substr(textStart, at - textStart), kTitleReplacements);
    AppendReplaced(out, title.substr(at, end - at), kTagReplacements);
    textStart = end;
    // at + 1 in the loop then lands on the tag's end. Example: "x<B>y</B>" gives "x", "<B>", "y",
    // "</B>" and an empty rest.
    at = end - 1;
  }
  AppendReplaced(out, title.substr(textStart), kTitleReplacements);
}

void AppendTitleText(std::string& out, std::string_view title) {
  AppendReplaced(out, title, kTextReplacements);
}

bool IsFileNameTitle(std::string_view title, std::string_view relativePath) {
  const std::size_t slash = relativePath.rfind('\\');
  const std::string_view name =
      slash == std::string_view::npos ? relativePath : relativePath.substr(slash + 1);
  // Examples for "page.htm": "page.htm", "page.htm-2" and "page-2.htm" count; "page-x.htm" and
  // "Page.htm" do not, the match being exact.
  if (title == name) return true;
  // A clash made it name + "-k", or stem + "-k" + extension with titles by name.
  if (title.size() > name.size() + 1 && title.substr(0, name.size()) == name &&
      title[name.size()] == '-' && AllDigits(title.substr(name.size() + 1))) {
    return true;
  }
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view stem = name.substr(0, dot);
  const std::string_view extension = name.substr(dot);
  // The length test leaves room for the dash and at least one digit between stem and extension.
  return title.size() > name.size() + 1 && title.substr(0, stem.size()) == stem &&
         title[stem.size()] == '-' && title.substr(title.size() - extension.size()) == extension &&
         AllDigits(
             title.substr(stem.size() + 1, title.size() - extension.size() - stem.size() - 1));
}

std::string LinkAddress(std::string_view relativePath) {
  return Replaced(relativePath, kLinkReplacements);
}

void AppendLinkAddress(std::string& out, std::string_view relativePath) {
  AppendReplaced(out, relativePath, kLinkReplacements);
}

bool WritesCharsetLine(const Settings& settings) {
  // An empty Encoding, or "none" in any case, writes no charset line.
  return !settings.Encoding.empty() && !EqualsNoCase(settings.Encoding, "none");
}

std::string CharsetLine(const Settings& settings) {
  return "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=" + settings.Encoding +
         "\">\r\n";
}

std::string IndexPageHead(const Settings& settings, std::string_view rootCaption,
                          std::string_view styleBlock) {
  std::string head;
  head.reserve(styleBlock.size() + 2048);
  head +=
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n";
  head += "<TITLE>";
  // rootCaption goes into TITLE and H1 as given, without escaping.
  head += rootCaption;
  head += "</TITLE>\r\n";
  if (WritesCharsetLine(settings)) head += CharsetLine(settings);
  head += "<META NAME=\"Generator\" CONTENT=\"Veltrix\">\r\n";
  head += styleBlock;
  // The drop list needs its script and collapses every list on load; with folder pages the
  // folder-link variant of the script is used.
  if (settings.UseDropList) {
    head += settings.FolderPages ? FolderLinkIndexScript() : IndexScriptBlock();
    head += "</HEAD>\r\n<BODY onLoad=\"collapseAll();\">\r\n";
  } else {
    head += "</HEAD>\r\n<BODY>\r\n";
  }
  head += "<H1>";
  head += rootCaption;
  head += "</H1>\r\n";
  // The DIV opened here is closed by IndexPageTail under the same setting.
  if (settings.UseDropList) head += "<DIV ID=\"idx\">\r\n";
  head += "<UL ID=\"toc\">\r\n";
  return head;
}

std::string_view IndexPageTail(const Settings& settings) {
  // Mirrors IndexPageHead: the DIV closes only when the drop list opened it.
  return settings.UseDropList ? "</UL>\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n"
                              : "</UL>\r\n</BODY>\r\n</HTML>\r\n";
}

}  // namespace veltrix
