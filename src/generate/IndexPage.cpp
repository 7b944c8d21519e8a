#include "generate/IndexPage.h"

#include <array>

#include "generate/IndexScript.h"
#include "project/Text.h"

namespace veltrix {

namespace {

using Replacements = std::array<const char*, 256>;

// Appends `text` with each byte that has a replacement (indexed by byte; null
// keeps it) replaced. Runs of kept bytes go in with one append each.
void AppendReplaced(std::string& out, std::string_view text, const Replacements& replacements) {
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

constexpr Replacements TitleReplacements() {
  Replacements table{};
  table['\\'] = "/";
  table['"'] = "&quot;";
  return table;
}

constexpr Replacements LinkReplacements() {
  Replacements table{};
  table['\\'] = "/";
  table['%'] = "%25";
  table['#'] = "%23";
  table['?'] = "%3F";
  table['"'] = "%22";
  return table;
}

constexpr Replacements kTitleReplacements = TitleReplacements();
constexpr Replacements kLinkReplacements = LinkReplacements();

}  // namespace

std::string EscapeTitle(std::string_view title) { return Replaced(title, kTitleReplacements); }

void AppendEscapedTitle(std::string& out, std::string_view title) {
  AppendReplaced(out, title, kTitleReplacements);
}

std::string LinkAddress(std::string_view relativePath) {
  return Replaced(relativePath, kLinkReplacements);
}

void AppendLinkAddress(std::string& out, std::string_view relativePath) {
  AppendReplaced(out, relativePath, kLinkReplacements);
}

bool WritesCharsetLine(const Settings& settings) {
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
  head += rootCaption;
  head += "</TITLE>\r\n";
  if (WritesCharsetLine(settings)) head += CharsetLine(settings);
  head += "<META NAME=\"Generator\" CONTENT=\"Veltrix\">\r\n";
  head += styleBlock;
  if (settings.UseDropList) {
    head += IndexScriptBlock();
    head += "</HEAD>\r\n<BODY onLoad=\"collapseAll();\">\r\n";
  } else {
    head += "</HEAD>\r\n<BODY>\r\n";
  }
  head += "<H1>";
  head += rootCaption;
  head += "</H1>\r\n";
  if (settings.UseDropList) head += "<DIV ID=\"idx\">\r\n";
  head += "<UL ID=\"toc\">\r\n";
  return head;
}

std::string_view IndexPageTail(const Settings& settings) {
  return settings.UseDropList ? "</UL>\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n"
                              : "</UL>\r\n</BODY>\r\n</HTML>\r\n";
}

}  // namespace veltrix
