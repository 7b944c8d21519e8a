/*
 * Builds a frameset page as one string. The title is the root caption, followed by an optional
 * charset line. The index page sits in a left column and the first entry link fills the rest.
 */
#include "generate/Frameset.h"

#include "generate/IndexPage.h"

namespace veltrix {

std::string BuildFramesetPage(const Settings& settings, const OutputNames& names,
                              std::string_view rootCaption, std::string_view firstEntryLink) {
  std::string page;
  // 512 is a rough size for the fixed markup.
  page.reserve(512 + rootCaption.size() + firstEntryLink.size());
  page += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\">\r\n<HTML>\r\n<HEAD>\r\n";
  page += "<TITLE>";
  page += rootCaption;
  page += "</TITLE>\r\n";
  if (WritesCharsetLine(settings)) page += CharsetLine(settings);
  page += "<META NAME=\"Generator\" CONTENT=\"Veltrix\">\r\n</HEAD>\r\n";
  // FrameWidthText is inserted as written. For example, "25" gives COLS="25%,*", and the FILES
  // frame takes the remaining width.
  page += "<FRAMESET COLS=\"" + settings.FrameWidthText + "%,*\">\r\n";
  page += "<FRAME NAME=\"INDEX\" SRC=\"" + names.IndexPage + "\" SCROLLING=\"Auto\">\r\n";
  page += "<FRAME NAME=\"FILES\" SRC=\"";
  page += firstEntryLink;
  page += "\" SCROLLING=\"Auto\">\r\n</FRAMESET>\r\n</HTML>\r\n";
  return page;
}

}  // namespace veltrix
