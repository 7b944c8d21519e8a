/*
 * Checks the exact CSS that BuildStyleBlock writes for each click-to-open and pictures setting,
 * each output kind's background rule, and the hover underline. Also checks where
 * InsertFolderPictureRules places per-folder picture rules, and the fixed lines of
 * IndexScriptBlock. Expected blocks are built from rule lists and compared as whole strings, so
 * every character and every CR LF counts. The needed vector passed to BuildStyleBlock is checked
 * too, for the picture names the block reports.
 */
#include "generate/StyleSheet.h"

#include <gtest/gtest.h>

#include "base/Text.h"
#include "generate/IndexScript.h"
#include "project/OutputNames.h"

namespace veltrix {
namespace {

// Puts the rules between the STYLE open and close lines and joins them with CR LF, so the result
// can be compared with a generated block in one EXPECT_EQ.
std::string Block(const std::vector<std::string>& rules) {
  std::vector<std::string> lines{"<STYLE TYPE=\"text/css\">"};
  lines.insert(lines.end(), rules.begin(), rules.end());
  lines.push_back("</STYLE>");
  return JoinLinesCrLf(lines);
}

// kBody is the background rule when no BgImage is set, and kHeading always follows it.
const std::string kBody = "BODY {background: #FFFFFF}";
const std::string kHeading = "H1 {color: #000000; font-size:16pt; font-family: Arial, sans-serif}";
// kTail holds the font declarations shared by the "UL#toc LI" rule of all four combinations.
const std::string kTail = "color: #000000; font-size: 10pt; font-family: Arial, sans-serif";
// These three rules end every block, so the hover rule is the last line before the closing STYLE
// line; the LinkUnder test relies on that position.
const std::vector<std::string> kItemRules{
    "UL#toc LI.item A {text-decoration: none; color: #0000FF}",
    "UL#toc LI.item A:visited {color: #000080}",
    "UL#toc LI.item A:hover {text-decoration: none; color: #FF0000}"};

// listRules are the rules between the heading rule and kItemRules; neededPictures is the expected
// content of needed, in order.
struct StyleCase {
  bool useDropList;
  bool useImage;
  std::vector<std::string> listRules;  // rules a-i
  std::vector<std::string> neededPictures;
};

class StyleCombination : public ::testing::TestWithParam<StyleCase> {};

// Each click-to-open / pictures combination yields its exact rule set.
TEST_P(StyleCombination, WritesTheRulesOfItsColumn) {
  const StyleCase& c = GetParam();
  Settings settings;
  settings.UseDropList = c.useDropList;
  settings.UseImage = c.useImage;
  // needed starts empty, so after the call it holds only what this one block reported.
  std::vector<std::string> needed;
  std::vector<std::string> rules{kBody, kHeading};
  rules.insert(rules.end(), c.listRules.begin(), c.listRules.end());
  rules.insert(rules.end(), kItemRules.begin(), kItemRules.end());
  EXPECT_EQ(BuildStyleBlock(settings, "toc_files/", needed), Block(rules));
  EXPECT_EQ(needed, c.neededPictures);
}

// The first case lists "6" and "5" but not "11" in needed, even though its rules also refer to
// 11.gif; the third lists only "6".
INSTANTIATE_TEST_SUITE_P(
    AllFour, StyleCombination,
    ::testing::Values(
        StyleCase{
            true,
            true,
            {"DIV#idx {margin-left: -14px;}",
             "UL#toc LI {list-style-type: none; margin-left: -24px; " + kTail + "; clear: left}",
             "UL#toc LI > SPAN {float: left; width: 16px; height: 16px; background: center "
             "no-repeat}",
             "UL#toc LI > SPAN {background-image: url(toc_files/6.gif)}",
             "UL#toc LI > SPAN.close {background-image: url(toc_files/5.gif)}",
             "UL#toc LI > SPAN.item {background-image: url(toc_files/11.gif)}",
             "UL#toc LI UL {display: block}", "UL#toc LI.close UL {display: none}",
             "UL#toc LI A {padding-left: 4px; text-decoration: none; color: #000000}"},
            {"6", "5"}},
        StyleCase{true,
                  false,
                  {"UL#toc LI {padding-left: 4px; margin-left: -24px; " + kTail + "}",
                   "UL#toc LI UL {display: block}", "UL#toc LI.close UL {display: none}",
                   "UL#toc LI A {text-decoration: none; color: #000000}"},
                  {}},
        StyleCase{
            false,
            true,
            {"DIV#idx {margin-left: -14px;}",
             "UL#toc LI {list-style-type:none; margin-left: -24px; " + kTail + "; clear: left}",
             "UL#toc LI > SPAN {float: left; width: 16px; height: 16px; background: center "
             "no-repeat; background-image: url(toc_files/6.gif)}",
             "UL#toc LI > SPAN.item {background-image: url(toc_files/11.gif)}",
             "UL#toc LI A {padding-left: 4px; text-decoration: none; color: #000000}"},
            {"6"}},
        StyleCase{false,
                  false,
                  {"UL#toc LI {padding-left: 4px; margin-left: -24px; " + kTail + "}",
                   "UL#toc LI A {text-decoration: none; color: #000000}"},
                  {}}),
    [](const ::testing::TestParamInfo<StyleCase>& info) {
      // Builds test names such as ClickToOpenWithPictures from the two flags.
      return std::string(info.param.useDropList ? "ClickToOpen" : "AlwaysOpen") +
             (info.param.useImage ? "WithPictures" : "WithoutPictures");
    });

struct BackgroundCase {
  OutputKind output;
  std::string bgImage;
  std::string rule;
};

// The background rule names the picture inside the files folder of the page
// that carries it, by file name only, whether or not the picture exists.
TEST(StyleSheet, BackgroundRuleFollowsOutputKindAndPicture) {
  // An empty BgImage gives the rule without url(). A path is cut down to its file name. The
  // Frameset case takes its folder "frames-index_files/" from OutputNames with FramesetFileName
  // "frames".
  const BackgroundCase cases[] = {
      {OutputKind::SinglePage, "", "BODY {background: #FFFFFF}"},
      {OutputKind::SinglePage, "/home/me/pics/paper.gif",
       "BODY {background:#FFFFFF url(toc_files/paper.gif)}"},
      {OutputKind::HhcAndPage, "paper.gif", "BODY {background:#FFFFFF url(toc_files/paper.gif)}"},
      {OutputKind::Frameset, "/no/such/paper.gif",
       "BODY {background:#FFFFFF url(frames-index_files/paper.gif)}"},
  };
  for (const BackgroundCase& c : cases) {
    Settings settings;
    settings.FramesetFileName = "frames";
    settings.BgImage = c.bgImage;
    std::vector<std::string> needed;
    const std::string block =
        BuildStyleBlock(settings, OutputNames(settings, c.output).ImagePrefix, needed);
    EXPECT_EQ(SplitLines(block)[1], c.rule) << c.bgImage;
  }
}

// Underlining on hover changes the hover rule and nothing else.
TEST(StyleSheet, LinkUnderChangesOnlyTheHoverRule) {
  Settings plain;
  Settings under;
  under.LinkUnder = true;
  // needed is shared by both calls because this test never checks it.
  std::vector<std::string> needed;
  auto a = SplitLines(BuildStyleBlock(plain, "p/", needed));
  auto b = SplitLines(BuildStyleBlock(under, "p/", needed));
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(b[b.size() - 2], "UL#toc LI.item A:hover {text-decoration: underline; color: #FF0000}");
  // Copying b's hover line into a makes the equality below prove that no other line differs.
  a[a.size() - 2] = b[b.size() - 2];
  EXPECT_EQ(a, b);
}

// Folder picture rules land after rule e and before the topic picture rule,
// open picture first; nothing is inserted without rules.
TEST(StyleSheet, FolderPictureRulesGoBeforeTheTopicRule) {
  Settings settings;
  std::vector<std::string> needed;
  const std::string block = BuildStyleBlock(settings, "toc_files/", needed);
  // The leading line keeps the block away from the start of the text, so insertion must find the
  // rules by content.
  std::string page = "<HTML>\r\n" + block;

  std::string unchanged = page;
  // An empty list must leave the page byte for byte unchanged.
  InsertFolderPictureRules(unchanged, {}, "toc_files/");
  EXPECT_EQ(unchanged, page);

  // Each pair gives an id and a number n: the id rule uses n+1, e.g. img1 with 3 gives 4.gif, and
  // the id.close rule uses n itself. Default settings produce the SPAN.close rule, and the new
  // rules follow it in list order.
  InsertFolderPictureRules(page, {{"img1", 3}, {"img2", 7}}, "toc_files/");
  const std::string expected =
      "UL#toc LI > SPAN.close {background-image: url(toc_files/5.gif)}\r\n"
      "UL#toc LI > SPAN#img1 {background-image: url(toc_files/4.gif)}\r\n"
      "UL#toc LI > SPAN#img1.close {background-image: url(toc_files/3.gif)}\r\n"
      "UL#toc LI > SPAN#img2 {background-image: url(toc_files/8.gif)}\r\n"
      "UL#toc LI > SPAN#img2.close {background-image: url(toc_files/7.gif)}\r\n"
      "UL#toc LI > SPAN.item {background-image: url(toc_files/11.gif)}\r\n";
  EXPECT_NE(page.find(expected), std::string::npos) << page;

  // With no SPAN.item rule in the text, nothing is inserted.
  std::string noTopicRule = "<STYLE>\r\n</STYLE>\r\n";
  InsertFolderPictureRules(noTopicRule, {{"img1", 3}}, "toc_files/");
  EXPECT_EQ(noTopicRule, "<STYLE>\r\n</STYLE>\r\n");
}

// The script is 46 CR LF lines with its exact first, blank, tabbed and last lines.
TEST(IndexScript, HasItsExactLines) {
  const std::string_view script = IndexScriptBlock();
  const auto lines = SplitLines(script);
  ASSERT_EQ(lines.size(), 46u);
  // Joining the split lines gives back the script unchanged, so its line breaks are CR LF
  // throughout.
  EXPECT_EQ(JoinLinesCrLf(lines), script);
  EXPECT_EQ(lines[0], "<SCRIPT LANGUAGE=\"JavaScript\">");
  EXPECT_EQ(lines[1], "<!-- ");
  // The tab and the leading spaces on these lines are compared literally.
  EXPECT_EQ(lines[7], "\tif (LItems[o].className==\"\")");
  EXPECT_EQ(lines[9], "       LItems[o].className=\"close\";");
  EXPECT_EQ(lines[25],
            "        curChilds[0].onclick=function(){ShowHide(this.parentNode);return false;}");
  EXPECT_EQ(lines[30], "");
  EXPECT_EQ(lines[31], "function ShowHide(curHeader)");
  EXPECT_EQ(lines[44], "//-->");
  EXPECT_EQ(lines[45], "</SCRIPT>");
}

}  // namespace
}  // namespace veltrix
