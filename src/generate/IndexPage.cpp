#include "generate/IndexPage.h"

#include "generate/IndexScript.h"
#include "project/Text.h"

namespace veltrix {

std::string EscapeTitle(std::string_view title) {
  std::string escaped;
  escaped.reserve(title.size() + 8);
  for (char c : title) {
    if (c == '"') {
      escaped += "&quot;";
    } else {
      escaped += (c == '\\') ? '/' : c;
    }
  }
  return escaped;
}

std::string LinkAddress(std::string_view relativePath) {
  std::string address;
  address.reserve(relativePath.size() + 8);
  for (char c : relativePath) {
    switch (c) {
      case '\\':
        address += '/';
        break;
      case '%':
        address += "%25";
        break;
      case '#':
        address += "%23";
        break;
      case '?':
        address += "%3F";
        break;
      case '"':
        address += "%22";
        break;
      default:
        address += c;
    }
  }
  return address;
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
