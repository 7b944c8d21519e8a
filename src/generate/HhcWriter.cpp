/*
 * Appends the pieces of an HTML Help contents file to a string the caller owns. The order is
 * AppendHhcHead, the root entry, entries and folders, one AppendHhcClose for each folder, then
 * AppendHhcEnd. The depth sets the tab indentation. A folder opens a nested UL that must be closed
 * at the same depth. ImageNumber is written only when the value differs from the default each
 * function tests.
 */
#include "generate/HhcWriter.h"

namespace veltrix {
namespace {

void Indent(std::string& hhc, std::int64_t depth) {
  // The depth must not be negative, since the cast would turn it into a huge count.
  hhc.append(static_cast<std::size_t>(depth), '\t');
}

void Param(std::string& hhc, std::int64_t depth, std::string_view name, std::string_view value) {
  Indent(hhc, depth);
  hhc += "<param name=\"";
  hhc += name;
  hhc += "\" value=\"";
  hhc += value;
  hhc += "\">\r\n";
}

void ObjectStart(std::string& hhc, std::int64_t depth) {
  Indent(hhc, depth);
  hhc += "<LI><OBJECT type=\"text/sitemap\">\r\n";
}

void ObjectEnd(std::string& hhc, std::int64_t depth) {
  Indent(hhc, depth);
  hhc += "</OBJECT>\r\n";
}

// A double quote would end the attribute; the rest stays as written.
std::string LocalValue(std::string_view relativePath) {
  std::string local;
  for (char c : relativePath) {
    if (c == '"') {
      local += "&quot;";
    } else {
      local += c;
    }
  }
  return local;
}

}  // namespace

void AppendHhcHead(std::string& hhc) {
  hhc +=
      "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "<META NAME=\"GENERATOR\" CONTENT=\"Veltrix\">\r\n"
      "<!-- Sitemap 1.0 -->\r\n"
      "</HEAD>\r\n<BODY>\r\n"
      "<OBJECT type=\"text/site properties\">\r\n"
      "<param name=\"Window Styles\" value=\"0x801225\">\r\n"
      "<param name=\"ImageType\" value=\"Folder\">\r\n"
      "</OBJECT>\r\n"
      "<UL>\r\n";
}

void AppendHhcRootEntry(std::string& hhc, std::string_view rootCaption, std::string_view indexPage,
                        std::int64_t imageTopics) {
  ObjectStart(hhc, 1);
  Param(hhc, 1, "Name", rootCaption);
  Param(hhc, 1, "Local", indexPage);
  // Example: imageTopics 2 gives 11, so no ImageNumber is written. imageTopics 1 gives 10, which
  // is written.
  const std::int64_t picture = imageTopics + 9;
  if (picture != 11) Param(hhc, 1, "ImageNumber", std::to_string(picture));
  ObjectEnd(hhc, 1);
}

void AppendHhcEntry(std::string& hhc, std::int64_t depth, std::string_view escapedTitle,
                    std::string_view relativePath, std::int64_t picture) {
  ObjectStart(hhc, depth);
  // The title is written as given; only Local is escaped here.
  Param(hhc, depth, "Name", escapedTitle);
  Param(hhc, depth, "Local", LocalValue(relativePath));
  // The written number is one above picture, so 3 becomes "4". A picture of 10 writes none.
  if (picture != 10) Param(hhc, depth, "ImageNumber", std::to_string(picture + 1));
  ObjectEnd(hhc, depth);
}

void AppendHhcFolder(std::string& hhc, std::int64_t depth, std::string_view name,
                     std::int64_t pictureSet, std::int64_t imageFolders, std::string_view local) {
  ObjectStart(hhc, depth);
  Param(hhc, depth, "Name", name);
  // An empty local gives a folder with no page of its own to link.
  if (!local.empty()) Param(hhc, depth, "Local", LocalValue(local));
  // Example: pictureSet 2 writes "5". When imageFolders is 1, nothing is written.
  if (imageFolders != 1) Param(hhc, depth, "ImageNumber", std::to_string(2 * pictureSet + 1));
  ObjectEnd(hhc, depth);
  Indent(hhc, depth);
  // The nested UL opens at the folder's depth, and AppendHhcClose with that depth closes it.
  hhc += "<UL>\r\n";
}

void AppendHhcClose(std::string& hhc, std::int64_t depth) {
  Indent(hhc, depth);
  hhc += "</UL>\r\n";
}

void AppendHhcEnd(std::string& hhc) { hhc += "</UL>\r\n</BODY>\r\n</HTML>\r\n"; }

}  // namespace veltrix
