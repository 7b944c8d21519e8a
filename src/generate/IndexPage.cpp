#include "generate/IndexPage.h"

#include <array>

#include "generate/IndexScript.h"
#include "project/Text.h"

namespace veltrix {

namespace {

// Copies `text`, replacing each character that has a replacement in
// `replace` (indexed by byte; null keeps it). Runs of kept bytes are
// appended whole: these run once per index entry.
std::string Replaced(std::string_view text, const std::array<const char*, 256>& replace) {
  std::string result;
  result.reserve(text.size() + 8);
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* replacement = replace[static_cast<unsigned char>(text[i])];
    if (replacement == nullptr) continue;
    result.append(text.substr(run, i - run));
    result += replacement;
    run = i + 1;
  }
  result.append(text.substr(run));
  return result;
}

constexpr std::array<const char*, 256> TitleReplacements() {
  std::array<const char*, 256> table{};
  table['"'] = "&quot;";
  table['\\'] = "/";
  return table;
}

constexpr std::array<const char*, 256> LinkReplacements() {
  std::array<const char*, 256> table{};
  table['\\'] = "/";
  table['%'] = "%25";
  table['#'] = "%23";
  table['?'] = "%3F";
  table['"'] = "%22";
  return table;
}

}  // namespace

std::string EscapeTitle(std::string_view title) {
  static constexpr auto kReplacements = TitleReplacements();
  return Replaced(title, kReplacements);
}

std::string LinkAddress(std::string_view relativePath) {
  static constexpr auto kReplacements = LinkReplacements();
  return Replaced(relativePath, kReplacements);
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
