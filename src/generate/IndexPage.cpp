#include "generate/IndexPage.h"

#include <array>

#include "generate/IndexScript.h"
#include "project/Text.h"

namespace veltrix {

namespace {

// Copies `text` with every backslash turned into "/" and each character that
// has a replacement in `expand` (indexed by byte; null keeps it) replaced.
// Most texts need only the backslashes turned: one copy and one pass.
std::string Replaced(std::string_view text, const std::array<const char*, 256>& expand) {
  std::string result(text);
  std::size_t expanding = 0;
  for (char& c : result) {
    if (c == '\\') c = '/';
    if (expand[static_cast<unsigned char>(c)] != nullptr) ++expanding;
  }
  if (expanding == 0) return result;

  std::string expanded;
  expanded.reserve(result.size() + 8 * expanding);
  for (char c : result) {
    const char* replacement = expand[static_cast<unsigned char>(c)];
    if (replacement == nullptr) {
      expanded += c;
    } else {
      expanded += replacement;
    }
  }
  return expanded;
}

constexpr std::array<const char*, 256> TitleReplacements() {
  std::array<const char*, 256> table{};
  table['"'] = "&quot;";
  return table;
}

constexpr std::array<const char*, 256> LinkReplacements() {
  std::array<const char*, 256> table{};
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
