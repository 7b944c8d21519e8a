#include "generate/ModernIndexPage.h"

#include <gtest/gtest.h>

#include "generate/IndexDocuments.h"
#include "generate/ModernPageStyle.h"

namespace veltrix {
namespace {

struct Entry {
  std::string title, path, image;
};

Settings Modern() {
  Settings settings;
  settings.IndexStyle = IndexPageStyle::Modern;
  return settings;
}

std::string Page(const Settings& settings, const std::vector<Entry>& entries,
                 OutputKind output = OutputKind::SinglePage, const std::string& language = "de") {
  IndexDocuments documents(settings, OutputNames(settings, output), "Guide", language);
  for (const Entry& e : entries) documents.AddEntry(e.title, e.path, e.image);
  documents.Finish();
  return documents.Page();
}

// The tree between the top list's opening line and its end.
std::string Tree(const std::string& page) {
  const std::string top = "aria-label=\"Guide\">\r\n";
  const std::size_t start = page.find("<ul id=\"toc\"");
  const std::size_t at = page.find(top, start);
  const std::size_t end = page.find("</ul>\r\n</nav>");
  if (start == std::string::npos || at == std::string::npos || end == std::string::npos) {
    return "(no tree)";
  }
  return page.substr(at + top.size(), end - at - top.size());
}

// The page's frame: an HTML5 document in UTF-8 with its language, a viewport,
// a labelled navigation landmark holding a tree, and its own script and style.
TEST(ModernIndexPage, IsAnHtml5DocumentWithLandmarkAndTree) {
  const std::string page = Page(Modern(), {{"Intro", "intro.htm", "10"}});
  EXPECT_EQ(
      page.rfind("<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<meta charset=\"utf-8\">", 0),
      0u);
  for (const char* part :
       {"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
        "<title>Guide</title>", "<nav aria-label=\"Guide\">", "<h1>Guide</h1>",
        "<ul id=\"toc\" role=\"tree\" aria-label=\"Guide\">", "id=\"q\" aria-label=\"Filter\"",
        "<style>", "</script>\r\n</body>\r\n</html>\r\n"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  // Nothing is fetched from elsewhere.
  EXPECT_EQ(page.find("http"), std::string::npos);
  EXPECT_EQ(page.find(" src="), std::string::npos);
  // Every line ends in CR LF.
  for (std::size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1)) {
    ASSERT_EQ(page[at - 1], '\r') << at;
  }
}

// Folders nest as groups owned by their tree item; only the first tree item
// is a tab stop; folders start closed with click-to-open and open without.
TEST(ModernIndexPage, NestsFoldersAsGroupsWithOneTabStop) {
  Settings settings = Modern();
  settings.UseImage = false;
  const std::vector<Entry> entries{{"Intro", "intro.htm", "10"},
                                   {"2docs\\Setup", "docs\\setup.htm", "10"},
                                   {"2docs\\1deep\\Deep", "docs\\deep\\deep.htm", "10"},
                                   {"Last", "last.htm", "10"}};
  EXPECT_EQ(
      Tree(Page(settings, entries)),
      "<li role=\"none\"><a role=\"treeitem\" tabindex=\"0\" href=\"intro.htm\">Intro</a></li>\r\n"
      "<li role=\"none\"><span role=\"treeitem\" tabindex=\"-1\" aria-expanded=\"false\" "
      "aria-owns=\"g1\">docs</span>\r\n"
      "<ul role=\"group\" id=\"g1\">\r\n"
      "<li role=\"none\"><a role=\"treeitem\" tabindex=\"-1\" "
      "href=\"docs/setup.htm\">Setup</a></li>\r\n"
      "<li role=\"none\"><span role=\"treeitem\" tabindex=\"-1\" aria-expanded=\"false\" "
      "aria-owns=\"g2\">deep</span>\r\n"
      "<ul role=\"group\" id=\"g2\">\r\n"
      "<li role=\"none\"><a role=\"treeitem\" tabindex=\"-1\" "
      "href=\"docs/deep/deep.htm\">Deep</a></li>\r\n"
      "</ul></li>\r\n"
      "</ul></li>\r\n"
      "<li role=\"none\"><a role=\"treeitem\" tabindex=\"-1\" href=\"last.htm\">Last</a></li>\r\n");

  settings.UseDropList = false;
  const std::string open = Tree(Page(settings, entries));
  EXPECT_EQ(open.find("aria-expanded=\"false\""), std::string::npos);
  EXPECT_NE(open.find("aria-expanded=\"true\""), std::string::npos);
}

// A large click-to-open page leaves closed groups empty and carries their
// items as JSON data that cannot end its script element and is plain ASCII:
// addresses relative to the group's first directory, others whole; picture
// styles by number; folders by their group's number.
TEST(ModernIndexPage, LargePagesKeepFoldersAsData) {
  Settings settings = Modern();
  settings.ImageTopics = 2;  // an entry picture 10 is the default
  IndexDocuments documents(settings, OutputNames(settings, OutputKind::Frameset), "Guide", "en");
  documents.Reserve(ModernIndexPage::LazyEntryCount + 1, 0);
  documents.AddEntry("2a\\2b\\x</script><!--", "a\\b\\x.htm", "10");
  documents.AddEntry("2a\\Caf\xc3\xa9 \xf0\x9f\x98\x80 \"q\"", "a\\y.htm", "12");
  documents.AddEntry("2a\\Z", "other\\z.htm", "12");
  documents.AddEntry("Top", "top.htm", "10");
  documents.Finish();
  const std::string page = documents.Page();
  EXPECT_EQ(Tree(page),
            "<li role=\"none\"><span role=\"treeitem\" tabindex=\"0\" aria-expanded=\"false\" "
            "aria-owns=\"g1\"><i></i>a</span>\r\n<ul role=\"group\" id=\"g1\"></ul></li>\r\n"
            "<li role=\"none\"><a role=\"treeitem\" tabindex=\"-1\" href=\"top.htm\" "
            "target=\"FILES\"><i></i>Top</a></li>\r\n");
  const std::size_t data = page.find("<script type=\"application/json\" id=\"tocdata\">");
  ASSERT_NE(data, std::string::npos);
  const std::string script = page.substr(data, page.find("</script>", data) - data);
  EXPECT_EQ(script,
            "<script type=\"application/json\" id=\"tocdata\">{\"img\":1,\"to\":\"FILES\","
            "\"s\":[\"background-image:url('toc-index_files/13.gif')\"],\r\n"
            "\"g\":[0,\r\n"
            "[\"a/\",\r\n[\"b\",2],\r\n"
            "[\"Caf\\u00e9 \\ud83d\\ude00 &quot;q&quot;\",\"y.htm\",0],\r\n"
            "[\"Z\",[\"other/z.htm\"],0]],\r\n"
            "[\"a/b/\",\r\n[\"x\\u003c/script>\\u003c!--\",\"x.htm\"]]]}");
  EXPECT_EQ(page.find("href=\"a/"), std::string::npos);
  for (const char c : page.substr(data)) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
}

// Pages in a charset the data cannot carry, and pages whose folders start
// open, write every item in place.
TEST(ModernIndexPage, OtherPagesWriteEveryItemInPlace) {
  for (const bool legacyCharset : {true, false}) {
    Settings settings = Modern();
    settings.UseImage = false;
    if (legacyCharset) {
      settings.Encoding = "shift_jis";
    } else {
      settings.UseDropList = false;
    }
    IndexDocuments documents(settings, OutputNames(settings, OutputKind::SinglePage), "Guide",
                             "en");
    documents.Reserve(ModernIndexPage::LazyEntryCount + 1, 0);
    documents.AddEntry("2a\\X", "a\\x.htm", "10");
    documents.Finish();
    const std::string page = documents.Page();
    EXPECT_EQ(page.find("tocdata\">"), std::string::npos) << legacyCharset;
    EXPECT_NE(
        Tree(page).find("<ul role=\"group\" id=\"g1\">\r\n<li role=\"none\"><a role=\"treeitem\" "
                        "tabindex=\"-1\" href=\"a/x.htm\">X</a></li>\r\n</ul></li>"),
        std::string::npos)
        << legacyCharset;
  }
}

// The same pictures as the classic page: the folder set's pictures by style
// (a folder's own set as variables), the default topic picture by style, an
// entry's own picture inline; the files folder gets what the page names.
TEST(ModernIndexPage, PicturesFollowTheSettings) {
  Settings settings = Modern();
  settings.ImageFolders = 2;  // folder pictures 5 and 6
  settings.ImageTopics = 2;   // topic picture 11; an entry picture 10 is the default
  IndexDocuments documents(settings, OutputNames(settings, OutputKind::SinglePage), "Guide", "en");
  documents.AddEntry("0own\\A", "own\\a.htm", "12");
  documents.AddEntry("B", "b.htm", "10");
  documents.Finish();
  const std::string page = documents.Page();
  EXPECT_NE(page.find("<i style=\"--c:url('toc_files/1.gif');--o:url('toc_files/2.gif')\"></i>own"),
            std::string::npos);
  EXPECT_NE(page.find("<i style=\"background-image:url('toc_files/13.gif')\"></i>A"),
            std::string::npos);
  EXPECT_NE(page.find("href=\"b.htm\"><i></i>B"), std::string::npos);
  EXPECT_NE(page.find("#toc [aria-expanded]>i{background-image:var(--c,url('toc_files/5.gif'))}"),
            std::string::npos);
  EXPECT_NE(page.find("#toc a>i{background-image:url('toc_files/11.gif')}"), std::string::npos);
  EXPECT_EQ(documents.NeededPictures(), (std::vector<std::string>{"6", "5", "11", "2", "1"}));
}

// Titles: a page's Latin-1 title becomes UTF-8, a UTF-8 one stays, a file
// name is text, a heading keeps its markup; a path whose bytes are not UTF-8
// is linked by its bytes, a double quote as %22; frameset links target the
// content frame.
TEST(ModernIndexPage, TextsBecomeUtf8AndLinksKeepTheirBytes) {
  const std::string page = Page(Modern(),
                                {{"Caf\xe9", "cafe.htm", "10"},
                                 {"Stra\xc3\x9f"
                                  "e",
                                  "strasse.htm", "10"},
                                 {"a<b>.htm", "a<b>.htm", "10"},
                                 {"<code>x</code> \"q\"", "x.htm", "10"},
                                 {"Name", "n\xe4me.htm", "10"},
                                 {"Quote", "a\" onclick=\"x.htm", "10"}},
                                OutputKind::Frameset);
  EXPECT_NE(page.find(">Caf\xc3\xa9</a>"), std::string::npos);
  EXPECT_NE(page.find(">Stra\xc3\x9f"
                      "e</a>"),
            std::string::npos);
  EXPECT_NE(page.find(">a&lt;b&gt;.htm</a>"), std::string::npos);
  EXPECT_NE(page.find("><code>x</code> &quot;q&quot;</a>"), std::string::npos);
  EXPECT_NE(page.find("href=\"n%E4me.htm\" target=\"FILES\">"), std::string::npos);
  // A double quote in a file name cannot end the attribute.
  EXPECT_NE(page.find("href=\"a%22 onclick=%22x.htm\""), std::string::npos);
}

// An Encoding the page cannot convert from is declared as it is and the
// bytes go out unchanged; one that would break the attribute gives UTF-8.
TEST(ModernIndexPage, CharsetFollowsEncoding) {
  struct Case {
    const char* encoding;
    const char* charset;
    const char* title;
  };
  for (const Case& c :
       {Case{"none", "utf-8", "Caf\xc3\xa9"}, Case{"ISO-8859-1", "utf-8", "Caf\xc3\xa9"},
        Case{"windows-1251", "windows-1251", "Caf\xe9"},
        Case{"x\"><script>", "utf-8", "Caf\xc3\xa9"}}) {
    Settings settings = Modern();
    settings.Encoding = c.encoding;
    const std::string page = Page(settings, {{"Caf\xe9", "cafe.htm", "10"}});
    EXPECT_NE(page.find(std::string("<meta charset=\"") + c.charset + "\">"), std::string::npos)
        << c.encoding;
    EXPECT_NE(page.find(std::string(">") + c.title + "</a>"), std::string::npos) << c.encoding;
  }
}

// Colour texts from the settings cannot end the style block.
TEST(ModernIndexPage, SettingsTextsStayInsideTheirRules) {
  Settings settings = Modern();
  settings.TextColor = "red}</style><script>alert(1)</script>";
  const std::string css = ModernPageStyle(settings, "toc_files/");
  EXPECT_EQ(css.find("</style>"), css.size() - std::string("</style>\r\n").size());
  EXPECT_EQ(css.find("<script>"), std::string::npos);
}

// The frameset names its frames and tells the index frame the first page.
TEST(ModernIndexPage, FramesetTitlesItsFrames) {
  Settings settings = Modern();
  settings.FramesetFileName = "my toc";
  const OutputNames names(settings, OutputKind::Frameset);
  const std::string page = BuildModernFramesetPage(
      settings, names, {OutputKind::Frameset, "Guide", names.ImagePrefix, "fr"}, "docs/a%23b.htm");
  EXPECT_EQ(page,
            "<!DOCTYPE html>\r\n<html lang=\"fr\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
            "<meta name=\"generator\" content=\"Veltrix\">\r\n<title>Guide</title>\r\n</head>\r\n"
            "<frameset cols=\"25%,*\">\r\n"
            "<frame name=\"INDEX\" title=\"Guide\" src=\"my toc-index.html#docs/a%23b.htm\">\r\n"
            "<frame name=\"FILES\" title=\"Page\" src=\"docs/a%23b.htm\">\r\n"
            "</frameset>\r\n</html>\r\n");
}

}  // namespace
}  // namespace veltrix
