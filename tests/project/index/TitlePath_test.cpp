#include "project/index/TitlePath.h"

#include "project/index/IndexFixture.h"
#include "project/index/IndexTree.h"

namespace veltrix {
namespace {

using testing::IndexFixture;

class ItemTitlePathTest : public IndexFixture {};

// The title path computed from the tree equals the stored one, for topics
// and (with the slash) for folder prefixes, whether the folders are open or
// closed and whether pictures are on or off.
TEST_F(ItemTitlePathTest, RoundTripsStoredTitles) {
  struct Case {
    const char* item;  // display path below the root
    bool withSlash;
    const char* expected;
  };
  const Case cases[] = {
      {"docs/guide/Intro", false, "2docs\\0guide\\Intro"},
      {"docs/guide", true, "2docs\\0guide\\"},
      {"docs/guide", false, "2docs\\guide"},  // a folder without the slash has no own digit
      {"docs/Top", false, "2docs\\Top"},
      {"Last", false, "Last"},
      {"x/y/z/Deep", false, "1x\\3y\\0z\\Deep"},
      {"x/y", true, "1x\\3y\\"},
      {"", false, ""},
      {"", true, ""},
  };
  SetEntries({{"2docs\\0guide\\Intro", "i.htm"},
              {"2docs\\Top", "t.htm"},
              {"Last", "l.htm"},
              {"1x\\3y\\0z\\Deep", "d.htm"}});
  for (bool useImage : {true, false}) {
    state.settings.UseImage = useImage;
    for (bool expand : {false, true}) {
      RebuildIndexTree(project, settings);
      if (expand) ExpandFrom(project, settings, state.project.Index.Root.get());
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.withSlash ? " with slash" : "") +
                     (useImage ? "" : ", pictures off") + (expand ? ", expanded" : ""));
        ASSERT_NE(At(c.item), nullptr);
        EXPECT_EQ(ItemTitlePath(At(c.item), c.withSlash), c.expected);
      }
    }
  }
}

// Digits come from pictures; when the tree has more segments than pictured
// items, "2" fills in, and a picture of two digits hands out both.
TEST(ItemTitlePath, DigitsFromPictures) {
  TreeItem root;
  TreeItem* a = root.AppendChild("a", 4);
  TreeItem* odd = a->AppendChild("b\\c", 12);  // a text holding a backslash
  EXPECT_EQ(ItemTitlePath(odd, false), "2a\\2b\\c");

  TreeItem* f = root.AppendChild("f", 43);  // pictures off, set unknown
  TreeItem* g = f->AppendChild("g", 43);
  TreeItem* x = g->AppendChild("x", 42);
  EXPECT_EQ(ItemTitlePath(x, false), "2f\\1g\\x");

  g->FolderSet = 3;
  f->FolderSet = 0;
  EXPECT_EQ(ItemTitlePath(x, false), "0f\\3g\\x");
}

// EntryRange and EntryRangeAt over one list; runs stop at the first title
// that does not match.
TEST(EntryRange, Spans) {
  EntryLists lists;
  for (const char* title :
       {"Intro", "2docs\\a", "2docs\\0guide\\b", "2docs\\c", "2docsX\\d", "2docs\\e", "Last"}) {
    lists.push_back(title, "p", "8");
  }
  struct Case {
    const char* exact;  // nullptr: EntryRange(prefix)
    const char* prefix;
    EntrySpan expected;
  };
  const Case cases[] = {
      {nullptr, "2docs", {1, 3}},  // backslash added, "2docs\e" is not contiguous
      {nullptr, "2docs\\", {1, 3}},
      {nullptr, "2docs\\0guide\\", {2, 1}},
      {nullptr, "2docsX", {4, 1}},
      {nullptr, "none", {7, 0}},
      {nullptr, "Intro", {7, 0}},  // a topic is no prefix
      {"2docs\\0guide\\b", "2docs\\", {2, 2}},
      {"2docs\\a", "2docs", {1, 5}},  // no backslash added
      {"", "", {0, 7}},
      {"", "Intro", {0, 1}},
      {"Intro", "2docs\\", {0, 0}},
      {"missing", "2docs\\", {7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exact ? c.exact : "(range)") + " / " + c.prefix);
    const EntrySpan span =
        c.exact ? EntryRangeAt(lists, c.exact, c.prefix) : EntryRange(lists, c.prefix);
    EXPECT_EQ(span.first, c.expected.first);
    EXPECT_EQ(span.count, c.expected.count);
  }
}

TEST(ParsePictureNumber, NonNumbersReadAsTen) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"8", 8},
      {"41", 41},
      {"0", 0},
      {"2147483647", 2147483647},
      {"", 10},
      {"x", 10},
      {"-3", 10},
      {"2147483648", 10},
      {"12a", 10},
      {" 9", 10},
      {"99999999999999999999", 10},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParsePictureNumber(text), value) << text;
}

}  // namespace
}  // namespace veltrix
