#include "generate/FolderPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/FolderLinkScripts.h"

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

// The linked-folder scripts are made from the pages' own scripts: each change
// must still find what it replaces.
TEST(FolderPages, LinkedFolderScriptsFindWhatTheyChange) {
  EXPECT_TRUE(FolderLinkScriptsApply());
  EXPECT_NE(FolderLinkIndexScript().find("getAttribute(\"href\")==\"#\""), std::string::npos);
  EXPECT_NE(FolderLinkModernScript().find("e.target.tagName === 'I'"), std::string::npos);
}

}  // namespace
}  // namespace veltrix
