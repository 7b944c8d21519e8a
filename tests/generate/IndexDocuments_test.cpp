/*
 * Tests the generation of the index page, the HHC contents file and the frameset page from an
 * ordered list of entries. Each entry's title holds its folder path as backslash-separated
 * segments, and each segment may carry a leading picture-set digit. An IndexDocuments is built
 * with the settings and the output names for one OutputKind. Entries are then added in order, and
 * Finish closes the open levels; only after that are Page, Hhc and NeededPictures read. Helpers
 * build the expected texts so that each test states only the part it is about. Picture numbers are
 * read by one parsing rule shared with the project file.
 */
#include "generate/IndexDocuments.h"

#include <gtest/gtest.h>

#include "base/Text.h"
#include "generate/Frameset.h"
#include "generate/IndexPage.h"
#include "generate/IndexScript.h"

namespace veltrix {
namespace {

struct Entry {
  std::string title, path, image;
};

// Follows the required call order: construct, add every entry, then Finish, which writes the
// closing tags checked by every body comparison.
IndexDocuments Build(const Settings& settings, OutputKind output,
                     const std::vector<Entry>& entries) {
  IndexDocuments documents(settings, OutputNames(settings, output), "Guide");
  for (const Entry& e : entries) documents.AddEntry(e.title, e.path, e.image);
  documents.Finish();
  return documents;
}

// The page text after the top list's opening line.
std::string Body(const std::string& page) {
  // The body is taken from just after this line, so comparisons skip the head, the style block and
  // the script, which vary with the settings.
  const std::string top = "<UL ID=\"toc\">\r\n";
  const std::size_t at = page.find(top);
  // A missing top list gives a marker string instead of throwing, so a failed comparison still
  // shows readable output.
  return at == std::string::npos ? "(no top list)" : page.substr(at + top.size());
}

// UseDropList selects the click-to-open layout; UseImage adds the picture spans.
Settings ClickToOpen(bool useImage) {
  Settings settings;
  settings.UseDropList = true;
  settings.UseImage = useImage;
  return settings;
}

// The example page: click-to-open without pictures, an entry at the root and
// one in folder docs.
TEST(IndexPage, WritesTheExamplePage) {
  const Settings settings = ClickToOpen(false);
  auto documents = Build(settings, OutputKind::SinglePage,
                         {{"Intro", "intro.htm", "10"}, {"2docs\\Setup", "docs\\setup.htm", "10"}});
  std::vector<std::string> style;
  // The head is assembled from the same builders the page uses, so this test pins the page's frame
  // and top list rather than the style and script contents.
  const std::string expected =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "<TITLE>Guide</TITLE>\r\n<META NAME=\"Generator\" CONTENT=\"Veltrix\">\r\n" +
      BuildStyleBlock(settings, "toc_files/", style) + std::string(IndexScriptBlock()) +
      "</HEAD>\r\n<BODY onLoad=\"collapseAll();\">\r\n<H1>Guide</H1>\r\n<DIV ID=\"idx\">\r\n"
      "<UL ID=\"toc\">\r\n"
      "\t<LI CLASS=\"item\"><A HREF=\"intro.htm\">Intro</A></LI>\r\n"
      "\t<LI><A HREF=\"#\">docs</A>\r\n"
      "\t<UL>\r\n"
      "\t\t<LI CLASS=\"item\"><A HREF=\"docs/setup.htm\">Setup</A></LI>\r\n"
      "\t</UL>\r\n"
      "\t</LI>\r\n"
      "</UL>\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(documents.Page(), expected);
  // The first entry's link is kept for the frameset's FILES frame.
  EXPECT_EQ(documents.FirstEntryLink(), "intro.htm");
  // A single-page output has no HHC text.
  EXPECT_TRUE(documents.Hhc().empty());
}

// One layout case: the two switches, the expected body, and the picture names the page needs
// copied.
struct HeadCase {
  bool useDropList, useImage;
  std::string body;
  std::vector<std::string> needed;
};

class FolderHeads : public ::testing::TestWithParam<HeadCase> {};

// A folder with its own picture set (1, the default being 2) and one of the
// default set, an entry with the default topic picture and one with its own.
TEST_P(FolderHeads, FollowClickToOpenAndPictures) {
  const HeadCase& c = GetParam();
  Settings settings;
  settings.UseDropList = c.useDropList;
  settings.UseImage = c.useImage;
  auto documents = Build(settings, OutputKind::SinglePage,
                         {{"1own\\A", "own\\a.html", "10"}, {"2dflt\\B", "dflt\\b.html", "13"}});
  EXPECT_EQ(Body(documents.Page()), c.body);
  EXPECT_EQ(documents.NeededPictures(), c.needed);
}

// Runs all four combinations of click-to-open and pictures; the name generator turns each into a
// readable test name.
INSTANTIATE_TEST_SUITE_P(
    AllFour, FolderHeads,
    ::testing::Values(
        HeadCase{true,
                 true,
                 "\t<LI><SPAN ID=\"img1\"></SPAN><A HREF=\"#\">own</A>\r\n\t<UL>\r\n"
                 "\t\t<LI CLASS=\"item\"><SPAN CLASS=\"item\"></SPAN><A "
                 "HREF=\"own/a.html\">A</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "\t<LI><SPAN></SPAN><A HREF=\"#\">dflt</A>\r\n\t<UL>\r\n"
                 "\t\t<LI CLASS=\"item\"><SPAN CLASS=\"item\" style=\"background-image: "
                 "url(toc_files/14.gif)\"></SPAN><A HREF=\"dflt/b.html\">B</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "</UL>\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n",
                 {"6", "5", "4", "3"}},
        HeadCase{false,
                 true,
                 "\t<LI><SPAN STYLE=\"background-image:url(toc_files/4.gif)\"></SPAN>&nbsp;own\r\n"
                 "\t<UL>\r\n"
                 "\t\t<LI CLASS=\"item\"><SPAN CLASS=\"item\"></SPAN><A "
                 "HREF=\"own/a.html\">A</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "\t<LI><SPAN></SPAN>&nbsp;dflt\r\n\t<UL>\r\n"
                 "\t\t<LI CLASS=\"item\"><SPAN CLASS=\"item\" style=\"background-image: "
                 "url(toc_files/14.gif)\"></SPAN><A HREF=\"dflt/b.html\">B</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "</UL>\r\n</BODY>\r\n</HTML>\r\n",
                 {"6", "4"}},
        HeadCase{true,
                 false,
                 "\t<LI><A HREF=\"#\">own</A>\r\n\t<UL>\r\n"
                 "\t\t<LI CLASS=\"item\"><A HREF=\"own/a.html\">A</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "\t<LI><A HREF=\"#\">dflt</A>\r\n\t<UL>\r\n"
                 "\t\t<LI CLASS=\"item\"><A HREF=\"dflt/b.html\">B</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "</UL>\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n",
                 {}},
        HeadCase{false,
                 false,
                 "\t<LI>own\r\n\t<UL>\r\n"
                 "\t\t<LI><A HREF=\"own/a.html\">A</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "\t<LI>dflt\r\n\t<UL>\r\n"
                 "\t\t<LI><A HREF=\"dflt/b.html\">B</A></LI>\r\n"
                 "\t</UL>\r\n\t</LI>\r\n"
                 "</UL>\r\n</BODY>\r\n</HTML>\r\n",
                 {}}),
    [](const ::testing::TestParamInfo<HeadCase>& info) {
      return std::string(info.param.useDropList ? "ClickToOpen" : "AlwaysOpen") +
             (info.param.useImage ? "WithPictures" : "WithoutPictures");
    });

// The own-set folder's rules are put into the style block, and a second
// folder of the same set gets its own identifier without new pictures.
TEST(IndexPage, FolderPictureRulesReachTheStyleBlock) {
  // Two folders of the same own set, so the second must get a new identifier without adding
  // pictures.
  auto documents = Build(ClickToOpen(true), OutputKind::SinglePage,
                         {{"1a\\x", "a\\x.html", "10"}, {"1b\\y", "b\\y.html", "10"}});
  const std::string& page = documents.Page();
  // The img1 open and close rules (4.gif and 3.gif) must be followed by the img2 rule.
  const std::size_t rule1 = page.find(
      "UL#toc LI > SPAN#img1 {background-image: url(toc_files/4.gif)}\r\n"
      "UL#toc LI > SPAN#img1.close {background-image: url(toc_files/3.gif)}\r\n"
      "UL#toc LI > SPAN#img2 {");
  EXPECT_NE(rule1, std::string::npos);
  // The folder rules come before the shared item rule, and all of them come before the end of the
  // style block.
  EXPECT_LT(rule1, page.find("UL#toc LI > SPAN.item"));
  EXPECT_LT(page.find("UL#toc LI > SPAN.item"), page.find("</STYLE>"));
  EXPECT_NE(page.find("<SPAN ID=\"img2\"></SPAN><A HREF=\"#\">b</A>"), std::string::npos);
  EXPECT_EQ(documents.NeededPictures(), (std::vector<std::string>{"6", "5", "4", "3"}));
}

struct WalkCase {
  const char* name;
  std::vector<Entry> entries;
  std::string body;
};

// Level changes between consecutive entries (click-to-open, no pictures).
TEST(IndexPage, OpensAndClosesLevels) {
  // Each case lists consecutive entries and the exact body that the level walk must produce.
  const WalkCase cases[] = {
      {"folders sharing a name prefix are different folders",
       {{"2a\\x", "a\\x.htm", "10"}, {"2ab\\y", "ab\\y.htm", "10"}},
       "\t<LI><A HREF=\"#\">a</A>\r\n\t<UL>\r\n"
       "\t\t<LI CLASS=\"item\"><A HREF=\"a/x.htm\">x</A></LI>\r\n"
       "\t</UL>\r\n\t</LI>\r\n"
       "\t<LI><A HREF=\"#\">ab</A>\r\n\t<UL>\r\n"
       "\t\t<LI CLASS=\"item\"><A HREF=\"ab/y.htm\">y</A></LI>\r\n"
       "\t</UL>\r\n\t</LI>\r\n</UL>\r\n"},
      {"a deep last entry closes every level",
       {{"top", "top.htm", "10"}, {"2a\\2b\\c", "a\\b\\c.htm", "10"}},
       "\t<LI CLASS=\"item\"><A HREF=\"top.htm\">top</A></LI>\r\n"
       "\t<LI><A HREF=\"#\">a</A>\r\n\t<UL>\r\n"
       "\t\t<LI><A HREF=\"#\">b</A>\r\n\t\t<UL>\r\n"
       "\t\t\t<LI CLASS=\"item\"><A HREF=\"a/b/c.htm\">c</A></LI>\r\n"
       "\t\t</UL>\r\n\t\t</LI>\r\n\t</UL>\r\n\t</LI>\r\n</UL>\r\n"},
      {"a sibling folder keeps the shared parent open",
       {{"2a\\2b\\x", "a\\b\\x.htm", "10"},
        {"2a\\2c\\y", "a\\c\\y.htm", "10"},
        {"z", "z.htm", "10"}},
       "\t<LI><A HREF=\"#\">a</A>\r\n\t<UL>\r\n"
       "\t\t<LI><A HREF=\"#\">b</A>\r\n\t\t<UL>\r\n"
       "\t\t\t<LI CLASS=\"item\"><A HREF=\"a/b/x.htm\">x</A></LI>\r\n"
       "\t\t</UL>\r\n\t\t</LI>\r\n"
       "\t\t<LI><A HREF=\"#\">c</A>\r\n\t\t<UL>\r\n"
       "\t\t\t<LI CLASS=\"item\"><A HREF=\"a/c/y.htm\">y</A></LI>\r\n"
       "\t\t</UL>\r\n\t\t</LI>\r\n\t</UL>\r\n\t</LI>\r\n"
       "\t<LI CLASS=\"item\"><A HREF=\"z.htm\">z</A></LI>\r\n</UL>\r\n"},
      {"no entries leave an empty list", {}, "</UL>\r\n"},
  };
  for (const WalkCase& c : cases) {
    auto documents = Build(ClickToOpen(false), OutputKind::SinglePage, c.entries);
    // The case name is printed on failure, so a broken case can be identified.
    EXPECT_EQ(Body(documents.Page()), c.body + "</DIV>\r\n</BODY>\r\n</HTML>\r\n") << c.name;
  }
}

// Quotes and backslashes in titles are escaped, tags are not; link addresses
// encode only what would break them; the HHC keeps the path as it is.
TEST(IndexPage, EscapesTitlesAndEncodesLinks) {
  // In a title, quotes become &quot; and backslashes become slashes; tags and a bare "&" pass
  // through.
  EXPECT_EQ(EscapeTitle("Say \"hi\" <b>a\\b</b> & more"), "Say &quot;hi&quot; <b>a/b</b> & more");
  // In a link, backslash becomes slash, and only %, #, ? and the double quote are percent-encoded;
  // blanks, "=" and non-ASCII bytes stay as they are.
  EXPECT_EQ(LinkAddress("dir\\50% #1?x=\"y\" é.htm"), "dir/50%25 %231%3Fx=%22y%22 é.htm");

  auto documents = Build(ClickToOpen(false), OutputKind::HhcAndPage,
                         {{"A \"quoted\" <i>title</i>", "sub\\a#b.htm", "10"}});
  EXPECT_NE(
      documents.Page().find("<A HREF=\"sub/a%23b.htm\">A &quot;quoted&quot; <i>title</i></A></LI>"),
      std::string::npos);
  EXPECT_NE(
      documents.Hhc().find("<param name=\"Name\" value=\"A &quot;quoted&quot; <i>title</i>\">"),
      std::string::npos);
  // The HHC's Local value keeps the backslash and the "#" unchanged.
  EXPECT_NE(documents.Hhc().find("<param name=\"Local\" value=\"sub\\a#b.htm\">"),
            std::string::npos);
}

// A title read from a page keeps its tags whole on the index page (quotes
// inside a tag stay quotes); the HHC attribute escapes every quote. A title
// that is the entry's file name is text in both. "&" in a link is %26; a
// double quote in an HHC Local value is "&quot;".
TEST(IndexPage, FileNameTitlesAreTextPageTitlesKeepTheirTags) {
  struct Case {
    const char* title;
    const char* path;
    const char* pageLine;  // from the link on
    const char* hhcName;
    const char* hhcLocal;
  };
  // A title equal to the entry's path, or to the path with a number suffix, is treated as text: <
  // > & become entities. A title read from a page keeps its tags.
  const Case cases[] = {
      {"<span class=\"x\">Py</span> \"doc\"", "a.htm",
       "<A HREF=\"a.htm\"><span class=\"x\">Py</span> &quot;doc&quot;</A>",
       "<span class=&quot;x&quot;>Py</span> &quot;doc&quot;", "a.htm"},
      {"1 < 2 \"x\" <", "b.htm", "<A HREF=\"b.htm\">1 < 2 &quot;x&quot; <</A>",
       "1 < 2 &quot;x&quot; <", "b.htm"},
      {"<img src=x onerror=alert(1)>.html", "<img src=x onerror=alert(1)>.html",
       "<A HREF=\"<img src=x onerror=alert(1)>.html\">&lt;img src=x onerror=alert(1)&gt;.html</A>",
       "&lt;img src=x onerror=alert(1)&gt;.html", "<img src=x onerror=alert(1)>.html"},
      {"amp&amp.html", "amp&amp.html", "<A HREF=\"amp%26amp.html\">amp&amp;amp.html</A>",
       "amp&amp;amp.html", "amp&amp.html"},
      {"2d\\a<b>-1.htm", "d\\a<b>.htm", "<A HREF=\"d/a<b>.htm\">a&lt;b&gt;-1.htm</A>",
       "a&lt;b&gt;-1.htm", "d\\a<b>.htm"},
      {"q\"x.htm", "q\"x.htm", "<A HREF=\"q%22x.htm\">q&quot;x.htm</A>", "q&quot;x.htm",
       "q&quot;x.htm"},
  };
  for (const Case& c : cases) {
    auto documents = Build(ClickToOpen(false), OutputKind::HhcAndPage, {{c.title, c.path, "10"}});
    EXPECT_NE(documents.Page().find(std::string(c.pageLine) + "</LI>\r\n"), std::string::npos)
        << c.title << "\n"
        << Body(documents.Page());
    EXPECT_NE(
        documents.Hhc().find("<param name=\"Name\" value=\"" + std::string(c.hhcName) + "\">"),
        std::string::npos)
        << c.title << "\n"
        << documents.Hhc();
    EXPECT_NE(
        documents.Hhc().find("<param name=\"Local\" value=\"" + std::string(c.hhcLocal) + "\">"),
        std::string::npos)
        << c.title << "\n"
        << documents.Hhc();
  }
}

// One rule reads picture numbers everywhere: "-0" is picture 0, as the
// project file keeps it, so the entry shows picture file 1.
TEST(IndexPage, PictureNumbersReadByTheProjectFileRule) {
  struct Case {
    const char* text;
    std::int64_t picture;
  };
  // Leading zeros are accepted, and so is a minus sign on a zero value. Values above 2147483647,
  // negative values, an empty string, a lone "-" or trailing characters all fall back to 10.
  for (const Case& c : {Case{"12", 12}, Case{"-0", 0}, Case{"-000", 0}, Case{"007", 7},
                        Case{"2147483647", 2147483647}, Case{"2147483648", 10}, Case{"-1", 10},
                        Case{"", 10}, Case{"-", 10}, Case{"1x", 10}}) {
    EXPECT_EQ(EntryPictureNumber(c.text), c.picture) << c.text;
  }
  Settings settings = ClickToOpen(true);
  // Picture 0 shows file 1.gif, just as picture 13 shows 14.gif in the layout cases above.
  auto documents = Build(settings, OutputKind::SinglePage, {{"A", "a.htm", "-0"}});
  EXPECT_NE(documents.Page().find("url(toc_files/1.gif)\"></SPAN><A HREF=\"a.htm\">A</A>"),
            std::string::npos)
      << Body(documents.Page());
}

// The frameset's index page targets the FILES frame.
TEST(IndexPage, FramesetLinksTargetTheFilesFrame) {
  // In the frameset output, each entry link opens in the FILES frame.
  auto documents = Build(ClickToOpen(false), OutputKind::Frameset, {{"One", "one.html", "10"}});
  EXPECT_NE(documents.Page().find(
                "\t<LI CLASS=\"item\"><A HREF=\"one.html\" TARGET=\"FILES\">One</A></LI>\r\n"),
            std::string::npos);
}

// The charset line appears only for a real encoding name.
TEST(IndexPage, CharsetLineOnlyForAnEncoding) {
  // An empty name and "none" in any of these cases count as no encoding, so no charset line is
  // written.
  for (const char* none : {"", "none", "None", "NONE"}) {
    Settings settings;
    settings.Encoding = none;
    EXPECT_EQ(IndexPageHead(settings, "T", "").find("charset"), std::string::npos) << none;
  }
  Settings settings;
  settings.Encoding = "windows-1252";
  // A real encoding adds the Content-Type META between the title and the generator line.
  EXPECT_NE(IndexPageHead(settings, "T", "")
                .find("<TITLE>T</TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                      "charset=windows-1252\">\r\n<META NAME=\"Generator\""),
            std::string::npos);
}

// The fixed HHC preamble, up to and including the opening of the top list.
const std::vector<std::string> kHhcHead{"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">",
                                        "<HTML>",
                                        "<HEAD>",
                                        "<META NAME=\"GENERATOR\" CONTENT=\"Veltrix\">",
                                        "<!-- Sitemap 1.0 -->",
                                        "</HEAD>",
                                        "<BODY>",
                                        "<OBJECT type=\"text/site properties\">",
                                        "<param name=\"Window Styles\" value=\"0x801225\">",
                                        "<param name=\"ImageType\" value=\"Folder\">",
                                        "</OBJECT>",
                                        "<UL>"};

// Wraps the item lines in the preamble and the closing tags, and joins them with CR LF as the
// generator does.
std::string HhcOf(const std::vector<std::string>& items) {
  std::vector<std::string> lines = kHhcHead;
  lines.insert(lines.end(), items.begin(), items.end());
  for (const char* end : {"</UL>", "</BODY>", "</HTML>"}) lines.push_back(end);
  return JoinLinesCrLf(lines);
}

// An HHC alone: no index page; folders carry their closed picture (the
// default set for a segment without a 0-3 digit), entries their picture
// unless it is the default 10.
TEST(Hhc, MirrorsTheTree) {
  Settings settings;
  // Digits 2 and 1 are own or default sets, and 9 is outside 0-3, so z takes the default set and
  // loses its digit.
  auto documents = Build(settings, OutputKind::Hhc,
                         {{"Intro", "intro.htm", "10"},
                          {"2docs\\1sub\\Page", "docs\\sub\\page.htm", "13"},
                          {"9z\\Q", "z\\q.htm", "12"}});
  // The Hhc-only output has no index page at all.
  EXPECT_FALSE(documents.HasPage());
  EXPECT_TRUE(documents.Page().empty());
  EXPECT_EQ(documents.Hhc(), HhcOf({"\t<LI><OBJECT type=\"text/sitemap\">",
                                    "\t<param name=\"Name\" value=\"Intro\">",
                                    "\t<param name=\"Local\" value=\"intro.htm\">",
                                    "\t</OBJECT>",
                                    "\t<LI><OBJECT type=\"text/sitemap\">",
                                    "\t<param name=\"Name\" value=\"docs\">",
                                    "\t<param name=\"ImageNumber\" value=\"5\">",
                                    "\t</OBJECT>",
                                    "\t<UL>",
                                    "\t\t<LI><OBJECT type=\"text/sitemap\">",
                                    "\t\t<param name=\"Name\" value=\"sub\">",
                                    "\t\t<param name=\"ImageNumber\" value=\"3\">",
                                    "\t\t</OBJECT>",
                                    "\t\t<UL>",
                                    "\t\t\t<LI><OBJECT type=\"text/sitemap\">",
                                    "\t\t\t<param name=\"Name\" value=\"Page\">",
                                    "\t\t\t<param name=\"Local\" value=\"docs\\sub\\page.htm\">",
                                    "\t\t\t<param name=\"ImageNumber\" value=\"14\">",
                                    "\t\t\t</OBJECT>",
                                    "\t\t</UL>",
                                    "\t</UL>",
                                    "\t<LI><OBJECT type=\"text/sitemap\">",
                                    "\t<param name=\"Name\" value=\"z\">",
                                    "\t<param name=\"ImageNumber\" value=\"5\">",
                                    "\t</OBJECT>",
                                    "\t<UL>",
                                    "\t\t<LI><OBJECT type=\"text/sitemap\">",
                                    "\t\t<param name=\"Name\" value=\"Q\">",
                                    "\t\t<param name=\"Local\" value=\"z\\q.htm\">",
                                    "\t\t<param name=\"ImageNumber\" value=\"13\">",
                                    "\t\t</OBJECT>",
                                    "\t</UL>"}));
}

// The HHC with page starts with the index page's own entry, whose picture is
// left out when it would be 11; ImageFolders 1 leaves out every folder picture.
TEST(Hhc, RootEntryAndPictureOmissions) {
  struct Case {
    std::int64_t imageTopics, imageFolders;
    std::vector<std::string> items;
  };
  // ImageTopics 2 gives the root entry picture 11, which is left out; ImageTopics 0 gives 9, which
  // is written. ImageFolders 2 puts 7 on folder f (digit 3), and ImageFolders 1 puts none.
  const Case cases[] = {
      {2,
       2,
       {"\t<LI><OBJECT type=\"text/sitemap\">", "\t<param name=\"Name\" value=\"Guide\">",
        "\t<param name=\"Local\" value=\"toc.html\">", "\t</OBJECT>",
        "\t<LI><OBJECT type=\"text/sitemap\">", "\t<param name=\"Name\" value=\"f\">",
        "\t<param name=\"ImageNumber\" value=\"7\">", "\t</OBJECT>", "\t<UL>"}},
      {0,
       1,
       {"\t<LI><OBJECT type=\"text/sitemap\">", "\t<param name=\"Name\" value=\"Guide\">",
        "\t<param name=\"Local\" value=\"toc.html\">", "\t<param name=\"ImageNumber\" value=\"9\">",
        "\t</OBJECT>", "\t<LI><OBJECT type=\"text/sitemap\">",
        "\t<param name=\"Name\" value=\"f\">", "\t</OBJECT>", "\t<UL>"}},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.ImageTopics = c.imageTopics;
    settings.ImageFolders = c.imageFolders;
    // The root entry's Local is the page name toc.html that OutputNames gives for HhcAndPage.
    auto documents = Build(settings, OutputKind::HhcAndPage, {{"3f\\p", "f\\p.htm", "10"}});
    std::vector<std::string> items = c.items;
    for (const char* line :
         {"\t\t<LI><OBJECT type=\"text/sitemap\">", "\t\t<param name=\"Name\" value=\"p\">",
          "\t\t<param name=\"Local\" value=\"f\\p.htm\">", "\t\t</OBJECT>", "\t</UL>"}) {
      items.push_back(line);
    }
    EXPECT_EQ(documents.Hhc(), HhcOf(items)) << c.imageTopics;
    EXPECT_TRUE(documents.HasPage());
  }
}

// The frameset page, with and without a first entry.
TEST(Frameset, WritesFramesAroundTheFirstEntry) {
  Settings settings;
  // The width text becomes the left column's percentage: "30" gives COLS="30%,*".
  settings.FrameWidthText = "30";
  const std::string expected =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "<TITLE>Guide</TITLE>\r\n<META NAME=\"Generator\" CONTENT=\"Veltrix\">\r\n</HEAD>\r\n"
      "<FRAMESET COLS=\"30%,*\">\r\n"
      "<FRAME NAME=\"INDEX\" SRC=\"toc-index.html\" SCROLLING=\"Auto\">\r\n"
      "<FRAME NAME=\"FILES\" SRC=\"docs/a%23.html\" SCROLLING=\"Auto\">\r\n"
      "</FRAMESET>\r\n</HTML>\r\n";
  const OutputNames names(settings, OutputKind::Frameset);
  // The INDEX frame loads the index page name from OutputNames; the FILES frame takes the given
  // link exactly as passed, already encoded.
  EXPECT_EQ(BuildFramesetPage(settings, names, "Guide", "docs/a%23.html"), expected);
  // With no first entry, the FILES frame gets an empty SRC.
  EXPECT_NE(BuildFramesetPage(settings, names, "Guide", "")
                .find("<FRAME NAME=\"FILES\" SRC=\"\" SCROLLING=\"Auto\">"),
            std::string::npos);
}

}  // namespace
}  // namespace veltrix
