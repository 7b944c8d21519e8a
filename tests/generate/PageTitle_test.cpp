/*
 * Checks, on page text held in memory, how a page's title is taken: from its TITLE element or from
 * its first heading after the body, with the entry path returned whenever neither yields text.
 * Each table row calls PageTitleFromText with exactly one of its two rule switches on. The
 * expected strings show that a TITLE result is prefixed with the path's folder part and has
 * backslashes turned into slashes. Pages whose paths end in .php, .php3 or .phtml are searched
 * only in the text before their "<?" blocks, and the hostile-byte cases check that huge inputs
 * still finish. AddFolderDigits is checked on its own.
 */
#include "generate/PageTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrix {
namespace {

// One table row: a label, the page text, its entry path, which rule applies and the title
// expected.
struct TitleCase {
  const char* what;
  std::string page;
  const char* path;
  bool useHead;  // UseHead, else UseTitle
  std::string expected;
};

// Title and heading rules, each on a page text in memory.
TEST(PageTitleTest, TitlesFromPageText) {
  // Line ends traced: "\r\n  My Page\n" gives one blank for the CR LF pair, keeps the two blanks
  // and gives one for the LF, so the result is "docs\\" plus "   My Page ". In "a\rb\n\rc" each of
  // the three breaks gives one blank, since LF followed by CR counts as two line ends.
  const TitleCase cases[] = {
      {"line ends become blanks, inner blanks kept", "<html><TITLE>\r\n  My Page\n</TITLE>",
       "docs\\a.htm", false, "docs\\   My Page "},
      {"lone CR is a line end too", "<title>a\rb\n\rc</title>", "a.htm", false, "a b  c"},
      {"no TITLE gives the path", "<html><body>x</body>", "docs\\a.htm", false, "docs\\a.htm"},
      {"TITLE with attributes is not found", "<title lang=en>T</title>", "a.htm", false, "a.htm"},
      {"unclosed TITLE gives the path", "<title>T", "a.htm", false, "a.htm"},
      {"empty TITLE gives the path", "<title></title>", "a.htm", false, "a.htm"},
      {"case kept, references kept", "<TiTlE> Caf&eacute; <b></title>", "a.htm", false,
       " Caf&eacute; <b>"},
      {"backslash becomes slash", "<title>C:\\dir</title>", "d\\a.htm", false, "d\\C:/dir"},
      {"H1 with class and anchor", "<body><h1 class=\"x\">Part <A HREF=\"#1\">One</a></h1>",
       "a.htm", true, "Part One"},
      {"H1 before body ignored, H2 used", "<h1>Early</h1><body><h2>Second</h2><h3>x</h3>", "a.htm",
       true, "Second"},
      {"H1 preferred to an earlier H2", "<body><h2>Two</h2><h1>One</h1>", "a.htm", true, "One"},
      {"no body", "<h1>One</h1>", "a.htm", true, "a.htm"},
      {"H1 without close", "<body><h1>One", "a.htm", true, "a.htm"},
      {"H1 without close does not fall back to H2", "<body><h2>Two</h2><h1>One", "a.htm", true,
       "a.htm"},
      {"anchor without close keeps the rest", "<body><h1>Go <a href=x>there now</h1>", "a.htm",
       true, "Go there now"},
      {"unterminated anchor tag drops the rest", "<body><h1>Go <a href=x</h1>", "a.htm", true,
       "Go "},
      {"every anchor goes, its text stays",
       "<body><h1><a name=1>A</a> <a href=2>B</a><A\nclass=\"headerlink\">\xC2\xB6</A></h1>",
       "a.htm", true, "A B\xC2\xB6"},
      {"an anchor-like tag name is not an anchor", "<body><h1><abbr>X</abbr><a>Y</a></h1>", "a.htm",
       true, "<abbr>X</abbr>Y"},
      {"other markup stays", "<BODY><H1><font size=2>T</font></H1>", "a.htm", true,
       "<font size=2>T</font>"},
      {"heading that is only an anchor", "<body><h1><a name=x></a></h1>", "a.htm", true, "a.htm"},
  };
  for (const TitleCase& c : cases) {
    EXPECT_EQ(PageTitleFromText(c.page, c.path, !c.useHead, c.useHead), c.expected) << c.what;
  }
}

// What a page offers for clean titles: its TITLE, its first heading (anchors
// gone) and the heading after it, whatever its level.
TEST(PageTitleTest, TitleTextsForCleanTitles) {
  // The TITLE comes back raw, with its references left in. The next heading here is an H3 after an
  // H1, which shows that its level does not matter.
  const PageTitleTexts texts = PageTitleTextsFromText(
      "<title>T &amp; U</title><body><h1>Banner</h1><div><h3>Member <a href=#>List</a></h3>",
      "a.html");
  EXPECT_EQ(texts.Title, "T &amp; U");
  EXPECT_EQ(texts.Heading, "Banner");
  EXPECT_EQ(texts.NextHeading, "Member List");
  // Unlike PageTitleFromText, finding nothing gives empty strings here, not the path.
  const PageTitleTexts none = PageTitleTextsFromText("<body>text</body>", "a.html");
  EXPECT_EQ(none.Title + none.Heading + none.NextHeading, "");
}

// Script pages are searched only in the text in front of their "<?" blocks.
TEST(PageTitleTest, ScriptPages) {
  const std::string head = "<html><head><title>Found</title>";
  // In the 16 and 15 byte rows, "<title>T</title>" is 16 bytes long and "<body><h1>T</h1" is 15,
  // so the first is searched and the second falls back to the path.
  const TitleCase cases[] = {
      {"title before the first block", head + "<?php echo 1; ?>\n<body>some more text here</body>",
       "a.php", false, "Found"},
      {"no block at all keeps nothing", head + "<body></body>", "a.php3", false, "a.php3"},
      {"16 bytes before the block are enough", "<title>T</title><? x ?>" + std::string(40, ' '),
       "a.phtml", false, "T"},
      {"15 bytes before the block are too few", "<body><h1>T</h1<? x ?>" + std::string(40, ' '),
       "a.phtml", true, "a.phtml"},
      {"title after the last block is not kept",
       "<html><head>" + std::string(20, ' ') + "<? x ?>" + std::string(20, ' ') +
           "<title>Late</title>",
       "a.php", false, "a.php"},
      {"title between blocks is kept",
       "<html><head>" + std::string(20, ' ') + "<? x ?><title>Mid</title><? y ?>" +
           std::string(20, ' '),
       "a.php", false, "Mid"},
      {"a closing tag after the last block is lost",
       "<html><head><title>A<?php ?>" + std::string(20, ' ') + "<?php ?></title>" +
           std::string(20, ' '),
       "a.php", false, "a.php"},
      {"not a script page: blocks stay", head + "<? x ?>", "a.html", false, "Found"},
  };
  for (const TitleCase& c : cases) {
    EXPECT_EQ(PageTitleFromText(c.page, c.path, !c.useHead, c.useHead), c.expected) << c.what;
  }
}

// Arbitrary bytes neither crash nor hang, and large or many-block pages stay
// linear (a stray "?>" before "<?" used to make the kept text grow per block).
TEST(PageTitleTest, HostileBytes) {
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131) & 0xFF);
  binary += std::string("<title>\0x", 9) + "</title>";
  // The NUL inside the title survives, so titles are handled as sized byte strings.
  EXPECT_EQ(PageTitleFromText(binary, "b.htm", true, false), std::string("\0x", 2));
  EXPECT_EQ(PageTitleFromText(binary, "b.php", false, true), "b.php");

  std::string blocks;
  // Many "?>" with no "<?" before them, then many blocks: the call must return the path without
  // its work growing per block.
  for (int i = 0; i < 200000; ++i) blocks += "ab?>";
  blocks += "<?";
  for (int i = 0; i < 200000; ++i) blocks += "<?x?>";
  EXPECT_EQ(PageTitleFromText(blocks, "big.php", true, false), "big.php");

  // 16 MiB of '<' never completes a tag, so both rules fall back to the path.
  std::string big(16 << 20, '<');
  EXPECT_EQ(PageTitleFromText(big, "big.htm", false, true), "big.htm");
  EXPECT_EQ(PageTitleFromText(big, "big.php", true, false), "big.php");
}

TEST(PageTitleTest, AddFolderDigits) {
  // The number goes in front of each folder part that ends in a backslash, while the final name
  // stays bare. A name without a backslash is unchanged, and an empty part between two backslashes
  // still gets the number.
  EXPECT_EQ(AddFolderDigits("docs\\guide\\Intro", 2), "2docs\\2guide\\Intro");
  EXPECT_EQ(AddFolderDigits("Intro", 2), "Intro");
  EXPECT_EQ(AddFolderDigits("a\\\\b\\", 0), "0a\\0\\0b\\");
  EXPECT_EQ(AddFolderDigits("a\\b", 2147483647), "2147483647a\\b");
}

}  // namespace
}  // namespace veltrix
