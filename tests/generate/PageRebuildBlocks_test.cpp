/*
 * Checks the navigation blocks that are added to pages: the exact text of the top and bottom block
 * forms, the table of button sets and colours, the alignment words, and whether RemoveAddedBlocks
 * takes out exactly what BuildTopBlock and BuildBottomBlock wrote. Styles come from a default
 * Settings passed to StyleFromSettings with the base name "toc" and a folder depth. The depth sets
 * how many "../" come before the files folder in picture paths, as the expected texts show.
 * Removal is checked by comparing a page that has the built blocks in it with the same page
 * written without them.
 */
#include <gtest/gtest.h>

#include <string>

#include "generate/NavigationBlock.h"

namespace veltrix {
namespace {

// Default settings give text links: each target is a bracketed word, and the rule colour is
// #000000.
NavigationStyle TextStyle() {
  Settings settings;
  return StyleFromSettings(settings, "toc", 0);
}

// Picture chooses the button set. Depth 1 gives picture paths of "../toc_files/", and depth 0
// gives "toc_files/".
NavigationStyle PictureStyle(std::int64_t picture, std::size_t depth) {
  Settings settings;
  settings.AddGraphicalLinks = true;
  settings.Picture = picture;
  return StyleFromSettings(settings, "toc", depth);
}

// kLinked has all three targets. kIndexPage has only a next target, so Previous and Contents come
// out unlinked.
const NavigationTargets kLinked{"a.htm", "toc.html", "c.htm"};
const NavigationTargets kIndexPage{std::nullopt, std::nullopt, "first.htm"};

// The four block forms, word for word.
TEST(PageRebuildBlocks, ExactForms) {
  EXPECT_EQ(BuildTopBlock(kLinked, TextStyle(), "center"),
            "<DIV STYLE=\"text-align:center\"><!--addtop--> [ <A HREF=\"a.htm\">Previous</A> ] "
            "[ <A HREF=\"toc.html\">Contents</A> ] [ <A HREF=\"c.htm\">Next</A> ]</DIV>"
            "<HR SIZE=\"1\" COLOR=\"#000000\">");
  EXPECT_EQ(BuildBottomBlock(kIndexPage, TextStyle(), "right"),
            "<HR SIZE=\"1\" COLOR=\"#000000\"><DIV STYLE=\"text-align:right\"><!--addbottom--> "
            "[ Previous ] [ Contents ] [ <A HREF=\"first.htm\">Next</A> ]</DIV>");
  // Without a next target, the Next picture has no anchor around it. Picture 3 chooses the "og"
  // set and its rule colour #EB5812.
  EXPECT_EQ(BuildTopBlock({"a.htm", "toc.html", std::nullopt}, PictureStyle(3, 1), "left"),
            "<DIV STYLE=\"text-align:left\"><!--addtop-->"
            "<A HREF=\"a.htm\"><IMG SRC=\"../toc_files/og_p.gif\" WIDTH=\"24\" HEIGHT=\"24\" "
            "BORDER=\"0\" ALT=\"Previous\"></A>"
            "<A HREF=\"toc.html\"><IMG SRC=\"../toc_files/og_c.gif\" WIDTH=\"24\" HEIGHT=\"24\" "
            "BORDER=\"0\" ALT=\"Contents\"></A>"
            "<IMG SRC=\"../toc_files/og_n.gif\" WIDTH=\"24\" HEIGHT=\"24\" BORDER=\"0\" "
            "ALT=\"Next\"></DIV><HR SIZE=\"1\" COLOR=\"#EB5812\">");
  // Picture 6 chooses the "tl" set and #007E7E. At depth 0 the paths have no "../".
  EXPECT_EQ(
      BuildBottomBlock(kIndexPage, PictureStyle(6, 0), "center"),
      "<HR SIZE=\"1\" COLOR=\"#007E7E\"><DIV STYLE=\"text-align:center\"><!--addbottom-->"
      "<IMG SRC=\"toc_files/tl_p.gif\" WIDTH=\"24\" HEIGHT=\"24\" BORDER=\"0\" ALT=\"Previous\">"
      "<IMG SRC=\"toc_files/tl_c.gif\" WIDTH=\"24\" HEIGHT=\"24\" BORDER=\"0\" ALT=\"Contents\">"
      "<A HREF=\"first.htm\"><IMG SRC=\"toc_files/tl_n.gif\" WIDTH=\"24\" HEIGHT=\"24\" "
      "BORDER=\"0\" ALT=\"Next\"></A></DIV>");
}

// Button sets and colours follow the table; a value outside it uses set 0.
TEST(PageRebuildBlocks, ButtonSets) {
  // The index in these tables is the Picture value; for example, 3 gives "og" and "#EB5812".
  const char* names[] = {"bl", "gn", "gr", "og", "ov", "rd", "tl"};
  const char* colours[] = {"#0032CB", "#007B27", "#646487", "#EB5812",
                           "#808000", "#ED0000", "#007E7E"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ButtonSetName(i), names[i]);
    EXPECT_EQ(ButtonSetColour(i), colours[i]);
  }
  // 7 is past the seven sets and -1 is below them, so both fall back to set 0: "bl" and "#0032CB".
  EXPECT_EQ(ButtonSetName(7), "bl");
  EXPECT_EQ(ButtonSetColour(-1), "#0032CB");
  // The three flag pairs shown map to left, center and right.
  EXPECT_EQ(AlignmentWord(true, true), "left");
  EXPECT_EQ(AlignmentWord(false, true), "center");
  EXPECT_EQ(AlignmentWord(false, false), "right");
}

const std::string kHead = "<html><head><title>A page</title></head>\r\n";

// Every block form the program writes is removed again, leaving the page byte for byte.
TEST(PageRebuildBlocks, RemovesEveryWrittenForm) {
  const std::string body = "<body bgcolor=white>\r\n<p>Text</p>\r\n";
  // Three styles times two target sets times three alignments gives 18 pages. Each one must come
  // back as the plain page.
  for (const NavigationStyle& style : {TextStyle(), PictureStyle(0, 0), PictureStyle(5, 2)}) {
    for (const NavigationTargets& targets : {kLinked, kIndexPage}) {
      for (const char* align : {"left", "center", "right"}) {
        const std::string page = kHead + body + "</body></html>\r\n";
        std::string text = kHead + "<body bgcolor=white>" + BuildTopBlock(targets, style, align) +
                           "\r\n<p>Text</p>\r\n" + BuildBottomBlock(targets, style, align) +
                           "</body></html>\r\n";
        // Both flags must be set, because each block was inserted once.
        const RemovedBlocks removed = RemoveAddedBlocks(text);
        EXPECT_TRUE(removed.Top && removed.Bottom) << align;
        EXPECT_EQ(text, page);
      }
    }
  }
}

// Only the first top and the last bottom block go; text of other shapes stays.
TEST(PageRebuildBlocks, KeepsPersonsContent) {
  const std::string top = BuildTopBlock(kLinked, TextStyle(), "left");
  const std::string bottom = BuildBottomBlock(kLinked, TextStyle(), "left");
  struct Case {
    const char* what;
    std::string page;
    std::string expected;
  };
  const std::string ownDiv = "<div style=\"text-align:center\">mine</div>";
  // A block that stops partway through its written form is not removed. The test cases expect
  // these pages to stay byte for byte, including what follows the cut block.
  const std::string cutTop =
      "<DIV STYLE=\"text-align:left\"><!--addtop--> [ <A HREF=\"a.htm\">Prev";
  const std::string cutBottom =
      "<HR SIZE=\"1\" COLOR=\"#000000\"><DIV STYLE=\"text-align:left\"><!--addbottom--> [ Pre";
  // In the "marker within the first 20 bytes" case, a top block at the very start of the text is
  // left in place.
  const Case cases[] = {
      {"own DIV right before the block", kHead + "<body>" + ownDiv + top + "x</body>",
       kHead + "<body>" + ownDiv + "x</body>"},
      {"own rule right before the bottom block", kHead + "<body>x<hr class=a>" + bottom + "</body>",
       kHead + "<body>x<hr class=a></body>"},
      {"top block cut short",
       kHead + "<body>" + cutTop + "<p>mine</p><div>d</div><HR class=x>y</body>",
       kHead + "<body>" + cutTop + "<p>mine</p><div>d</div><HR class=x>y</body>"},
      {"bottom block cut short", kHead + "<body>x" + cutBottom + "<p>mine</p></div></body>",
       kHead + "<body>x" + cutBottom + "<p>mine</p></div></body>"},
      {"two of each", kHead + "<body>" + top + top + "x" + bottom + bottom + "</body>",
       kHead + "<body>" + top + "x" + bottom + "</body>"},
      {"marker within the first 20 bytes", top + "<body>x</body>", top + "<body>x</body>"},
      // A marker text of the page's own does not hide the block behind it.
      {"own top marker before the block", kHead + "<!--addtop-->\r\n<body>" + top + "x</body>",
       kHead + "<!--addtop-->\r\n<body>x</body>"},
      {"own bottom marker after the block", kHead + "<body>x" + bottom + "<!--addbottom--></body>",
       kHead + "<body>x<!--addbottom--></body>"},
      {"cut block before a whole one", kHead + "<body>" + cutTop + "<p>m</p>" + top + "</body>",
       kHead + "<body>" + cutTop + "<p>m</p></body>"},
  };
  // RemoveAddedBlocks edits the text in place. Here only the resulting text is checked, not the
  // returned flags.
  for (const Case& c : cases) {
    std::string text = c.page;
    RemoveAddedBlocks(text);
    EXPECT_EQ(text, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace veltrix
