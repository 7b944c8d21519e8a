#include "generate/FolderPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/FolderLinkScripts.h"
#include "generate/IndexDocuments.h"
#include "generate/ModernIndexPage.h"
#include "generate/ModernPageScript.h"

namespace veltrix {
namespace {

// Which names stand for the folder that holds them.
TEST(FolderPages, RankNamesThePagesThatStandForTheirFolder) {
  const struct {
    const char* path;
    int rank;
  } cases[] = {
      {"guide\\index.html", 1},  {"guide\\INDEX.HTM", 2},
      {"guide\\guide.html", 3},  {"a\\guide\\Guide.Htm", 3},
      {"index.html", 0},         {"guide\\other.html", 0},
      {"guide\\guide.shtml", 0}, {"guide\\guide.html.bak", 0},
      {"\\index.html", 0},       {"guide\\index.html\\x", 0},
      {"guide\\guidex.html", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderPageRank(c.path), c.rank) << c.path;
}

struct OrderCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> entries;  // title path, file
  std::string expected;  // entry numbers in walk order, "*" after a folder page
  std::vector<std::size_t> missing = {};
};

std::string Walk(const OrderCase& c) {
  EntryLists lists;
  for (const auto& [title, path] : c.entries) lists.push_back(title, path, "10");
  const auto order = FolderPageOrder(lists, [&c](std::size_t i) {
    return std::find(c.missing.begin(), c.missing.end(), i) == c.missing.end();
  });
  std::string text;
  for (const WalkStep& step : order) {
    if (!text.empty()) text += ' ';
    text += std::to_string(step.Entry);
    if (step.FolderPage) text += '*';
  }
  return text;
}

// The page goes where its folder opens, marked; everything else keeps its place.
TEST(FolderPages, OrderPutsEachFolderPageWhereItsFolderOpens) {
  const OrderCase cases[] = {
      {"no folders: nothing moves", {{"Home", "index.html"}, {"A", "a.html"}}, "0 1"},
      {"a page after a subfolder's entries moves up",
       {{"2g\\2adv\\Deep", "g\\adv\\deep.html"},
        {"2g\\Start", "g\\a.html"},
        {"2g\\Guide", "g\\index.html"},
        {"Top", "t.html"}},
       "2* 0 1 3"},
      {"outer and inner pages found at one opening, outer first",
       {{"2g\\2adv\\Deep", "g\\adv\\deep.html"},
        {"2g\\2adv\\Adv", "g\\adv\\adv.html"},
        {"2g\\Guide", "g\\index.html"}},
       "2* 1* 0"},
      {"index.html beats index.htm and the folder's name, whatever comes first",
       {{"2g\\G", "g\\g.html"}, {"2g\\Old", "g\\index.htm"}, {"2g\\New", "g\\index.html"}},
       "2* 0 1"},
      {"a page deeper down is not its outer folder's page",
       {{"2g\\2sub\\Sub", "g\\sub\\index.html"}, {"2g\\A", "g\\a.html"}},
       "0* 1"},
      {"a folder holding only its page",
       {{"2g\\Guide", "g\\index.html"}, {"Top", "t.html"}},
       "0* 1"},
      {"a missing page is no folder's page",
       {{"2g\\A", "g\\a.html"}, {"2g\\Guide", "g\\index.html"}},
       "0",
       {1}},
      {"two runs of one folder each take their own page",
       {{"2g\\Guide", "g\\index.html"},
        {"Top", "t.html"},
        {"2g\\A", "g\\a.html"},
        {"2g\\B", "g\\index.htm"}},
       "0* 1 3* 2"},
      {"folders told apart by their picture digit",
       {{"2g\\A", "g\\a.html"}, {"1g\\Guide", "g\\index.html"}},
       "0 1*"},
  };
  for (const OrderCase& c : cases) EXPECT_EQ(Walk(c), c.expected) << c.what;
}

// A new index lists each folder's page first, so the window shows the order
// the outputs have.
TEST(FolderPages, PutFolderPagesFirstReordersAllThreeLists) {
  EntryLists lists;
  lists.push_back("2g\\2adv\\Deep", "g\\adv\\deep.html", "10");
  lists.push_back("2g\\Guide", "g\\index.html", "12");
  PutFolderPagesFirst(lists);
  EXPECT_EQ(lists.EntryTitles, (std::vector<std::string>{"2g\\Guide", "2g\\2adv\\Deep"}));
  EXPECT_EQ(lists.EntryPaths, (std::vector<std::string>{"g\\index.html", "g\\adv\\deep.html"}));
  EXPECT_EQ(lists.EntryImages, (std::vector<std::string>{"12", "10"}));
}

// The classic linked-folder script is made from the page's own script: its
// change must still find what it replaces. The modern tree script carries
// its folder-link parts itself: all there with folder pages, none without.
TEST(FolderPages, LinkedFolderScriptsFindWhatTheyChange) {
  EXPECT_TRUE(FolderLinkScriptsApply());
  EXPECT_NE(FolderLinkIndexScript().find("getAttribute(\"href\")==\"#\""), std::string::npos);
  const std::string_view parts[] = {
      "e.target.tagName === 'I'",          // a click on the twisty opens
      "|| e.key === ' ')",                 // Space opens, Enter follows
      "return r[3];",                      // the data's folder link is an address
      "g[i].length < 4",                   // a linked folder in the data is found
      "'\" href=\"' + r[3] + to + (r[2]",  // the data's linked folder is made
  };
  for (const std::string_view part : parts) {
    EXPECT_NE(ModernFolderLinkPageScript().find(part), std::string::npos) << part;
    EXPECT_EQ(ModernPageScript().find(part), std::string::npos) << part;
  }
  EXPECT_EQ(ModernPageScript().find("@{"), std::string::npos);
  EXPECT_EQ(ModernFolderLinkPageScript().find("@{"), std::string::npos);
}

// A modern page links a folder to its page both where it writes the tree
// in place and where a large page keeps closed folders as data, and does
// not list the page again inside the folder.
TEST(FolderPages, ModernPagesLinkFoldersInPlaceAndInData) {
  Settings settings;
  settings.IndexStyle = IndexPageStyle::Modern;
  settings.FolderPages = true;
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large page" : "small page");
    IndexDocuments documents(settings, OutputNames(settings, OutputKind::Frameset), "Guide", "en");
    if (large) documents.Reserve(ModernIndexPage::LazyEntryCount + 1, 0);
    documents.AddFolderPage("2g\\Guide Home", "g\\index.html", "10");
    documents.AddFolderPage("2g\\2q\\Quote", "g\\q\\q\"x.htm", "10");
    documents.AddEntry("2g\\2q\\Deep", "g\\q\\deep.htm", "10");
    documents.AddEntry("2g\\Start", "g\\start.htm", "10");
    documents.Finish();
    const std::string page = documents.Page();
    EXPECT_EQ(page.find("Guide Home"), std::string::npos);
    EXPECT_EQ(page.find(">Quote"), std::string::npos);
    EXPECT_NE(page.find("<li role=\"none\"><a role=\"treeitem\" tabindex=\"0\" "
                        "aria-expanded=\"false\" aria-owns=\"g1\" href=\"g/index.html\" "
                        "target=\"FILES\"><i></i>g</a>\r\n"),
              std::string::npos);
    const std::string nested =
        large ? "[\"q\",2,-1,\"g/q/q%22x.htm\"]"
              : "<a role=\"treeitem\" tabindex=\"-1\" aria-expanded=\"false\" aria-owns=\"g2\" "
                "href=\"g/q/q%22x.htm\" target=\"FILES\"><i></i>q</a>";
    EXPECT_NE(page.find(nested), std::string::npos) << page;
    EXPECT_NE(page.find(ModernFolderLinkPageScript()), std::string::npos);
  }
}

}  // namespace
}  // namespace veltrix
