/*
 * Turns the appearance settings into the CSS block of the index page, and later adds per-folder
 * picture rules to the finished page. BuildStyleBlock writes the whole block as CR LF lines
 * through AddLine and reports which folder picture numbers its rules name, so the caller can copy
 * those pictures. InsertFolderPictureRules finds its place by the topic picture rule, which
 * BuildStyleBlock writes only with pictures on. It therefore has to run after the block is in the
 * page.
 */
#include "generate/StyleSheet.h"

namespace veltrix {
namespace {

// Joins the parts with nothing between them and ends the line in CR LF, the line ending every rule
// of the block uses.
void AddLine(std::string& block, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) block += part;
  block += "\r\n";
}

// Pictures are found by number under the prefix: a prefix P and picture 8 give "url(P8.gif)".
std::string PictureUrl(std::string_view imagePrefix, std::int64_t picture) {
  std::string url = "url(";
  url += imagePrefix;
  url += std::to_string(picture);
  url += ".gif)";
  return url;
}

}  // namespace

// Either separator counts, so "C:\pics\bg.gif" gives "bg.gif", and a name with no separator comes
// back whole. The result views `bgImage`, so it lives only as long as that text.
std::string_view BackgroundFileName(std::string_view bgImage) {
  const std::size_t slash = bgImage.find_last_of("/\\");
  return slash == std::string_view::npos ? bgImage : bgImage.substr(slash + 1);
}

std::string BuildStyleBlock(const Settings& s, std::string_view imagePrefix,
                            std::vector<std::string>& neededPictures) {
  // Each folder picture set takes two numbers, closed then open: ImageFolders 3 gives open folder
  // 8 and closed folder 7, and ImageTopics 0 gives topic picture 9.
  const std::int64_t openFolder = 2 * s.ImageFolders + 2;
  const std::int64_t closedFolder = 2 * s.ImageFolders + 1;
  const std::int64_t topic = s.ImageTopics + 9;
  // Shared by the heading and item rules: heading size "14" and font "Arial" give "font-size:14pt;
  // font-family: Arial".
  const std::string fontTail = "pt; font-family: " + s.FontNameText;

  std::string block;
  block.reserve(2048);
  AddLine(block, {"<STYLE TYPE=\"text/css\">"});

  // Only the background picture's file name is kept, and it is looked up under the image prefix
  // rather than at its original path.
  if (s.BgImage.empty()) {
    AddLine(block, {"BODY {background: ", s.Background, "}"});
  } else {
    AddLine(block, {"BODY {background:", s.Background, " url(", imagePrefix,
                    BackgroundFileName(s.BgImage), ")}"});
  }
  AddLine(block,
          {"H1 {color: ", s.TextColor, "; font-size:", s.HeadingFontSizeText, fontTail, "}"});

  const std::string itemTail =
      "; color: " + s.TextColor + "; font-size: " + s.TextSizeText + fontTail;
  if (s.UseImage) {
    AddLine(block, {"DIV#idx {margin-left: -14px;}"});
    // The picture rules name only each item's own SPAN ("LI > SPAN"): a
    // title read from a heading may hold SPANs of its own.
    // The floated 16-pixel pictures need "clear: left", or they stack into a
    // staircase at small text sizes.
    AddLine(block, {"UL#toc LI {list-style-type:", s.UseDropList ? " " : "",
                    "none; margin-left: -24px", itemTail, "; clear: left}"});
    // Click-to-open needs both folder pictures, because the SPAN switches to the closed one when
    // it has class close. Both numbers are recorded so both get copied.
    if (s.UseDropList) {
      AddLine(block,
              {"UL#toc LI > SPAN {float: left; width: 16px; height: 16px; background: center "
               "no-repeat}"});
      AddLine(block,
              {"UL#toc LI > SPAN {background-image: ", PictureUrl(imagePrefix, openFolder), "}"});
      AddLine(block, {"UL#toc LI > SPAN.close {background-image: ",
                      PictureUrl(imagePrefix, closedFolder), "}"});
      neededPictures.push_back(std::to_string(openFolder));
      neededPictures.push_back(std::to_string(closedFolder));
    } else {
      AddLine(block,
              {"UL#toc LI > SPAN {float: left; width: 16px; height: 16px; background: center "
               "no-repeat; background-image: ",
               PictureUrl(imagePrefix, openFolder), "}"});
      neededPictures.push_back(std::to_string(openFolder));
    }
    AddLine(block,
            {"UL#toc LI > SPAN.item {background-image: ", PictureUrl(imagePrefix, topic), "}"});
  } else {
    AddLine(block, {"UL#toc LI {padding-left: 4px; margin-left: -24px", itemTail, "}"});
  }
  // Without pictures, a folder SPAN shows a text marker before its caption, a different one under
  // class close, and a pointer cursor to show it can be clicked.
  if (s.FolderPages && s.UseDropList && !s.UseImage) {
    // A folder whose caption links to its page opens by a twisty of its own.
    AddLine(block, {"UL#toc LI > SPAN {cursor: pointer}"});
    AddLine(block, {"UL#toc LI > SPAN:before {content: \"\\25BE\\00A0\"}"});
    AddLine(block, {"UL#toc LI > SPAN.close:before {content: \"\\25B8\\00A0\"}"});
  }
  // A nested list is shown unless its LI has class close, so toggling that class is what opens and
  // closes a folder.
  if (s.UseDropList) {
    AddLine(block, {"UL#toc LI UL {display: block}"});
    AddLine(block, {"UL#toc LI.close UL {display: none}"});
  }
  AddLine(block, {"UL#toc LI A {", s.UseImage ? "padding-left: 4px; " : "",
                  "text-decoration: none; color: ", s.TextColor, "}"});
  // Topic links (LI.item) take the Inactive, Visit and Active colours, while folder links keep the
  // text colour set just above.
  AddLine(block, {"UL#toc LI.item A {text-decoration: none; color: ", s.Inactive, "}"});
  AddLine(block, {"UL#toc LI.item A:visited {color: ", s.Visit, "}"});
  AddLine(block, {"UL#toc LI.item A:hover {text-decoration: ", s.LinkUnder ? "underline" : "none",
                  "; color: ", s.Active, "}"});
  AddLine(block, {"</STYLE>"});
  return block;
}

void InsertFolderPictureRules(std::string& page, const FolderPictureRules& rules,
                              std::string_view imagePrefix) {
  // An empty rule list, or a page without the topic picture rule (pictures off), is left
  // untouched.
  if (rules.empty()) return;
  const std::size_t at = page.find("UL#toc LI > SPAN.item");
  if (at == std::string::npos) return;
  std::string inserted;
  inserted.reserve(rules.size() * 128);
  // Each folder gets an open rule with ClosedPicture + 1 and a close rule with ClosedPicture: Id
  // "img4" and ClosedPicture 11 give SPAN#img4 with 12.gif and SPAN#img4.close with 11.gif.
  for (const FolderPictureRule& rule : rules) {
    AddLine(inserted, {"UL#toc LI > SPAN#", rule.Id, " {background-image: ",
                       PictureUrl(imagePrefix, rule.ClosedPicture + 1), "}"});
    AddLine(inserted, {"UL#toc LI > SPAN#", rule.Id, ".close {background-image: ",
                       PictureUrl(imagePrefix, rule.ClosedPicture), "}"});
  }
  // Inserting in front of the first SPAN.item rule keeps the new rules inside the STYLE block,
  // ahead of the topic rule.
  page.insert(at, inserted);
}

}  // namespace veltrix
