#include "project/index/IndexTree.h"

#include <filesystem>
#include <random>
#include <utility>

#include "project/index/History.h"
#include "project/index/IndexFixture.h"

namespace veltrix {
namespace {

using testing::IndexFixture;

class IndexTreeTest : public IndexFixture {
 protected:
  IndexTreeTest() { state.project.RootCaption = "TOC"; }
  std::string Rebuilt() {
    RebuildIndexTree(project, settings);
    return Tree();
  }
  std::string Expanded() {
    RebuildIndexTree(project, settings);
    ExpandFrom(project, settings, state.project.Index.Root.get());
    return Tree();
  }
};

// Entries sharing a folder prefix meet in one folder item; a title equal to
// the folder's segment without a backslash is a topic of its own.
TEST_F(IndexTreeTest, SharedPrefixMakesOneFolderAndBareSegmentIsATopic) {
  SetEntries({{"0a\\x", "x.htm", "12"}, {"0a\\y", "y.htm", "13"}, {"0a", "a.htm", "14"}});
  EXPECT_EQ(Rebuilt(), "TOC:4{a:0{x:12 y:13} 0a:14}");
  const TreeItem* root = state.project.Index.Root.get();
  EXPECT_TRUE(root->Bold);
  EXPECT_FALSE(root->Expanded);

  EXPECT_EQ(Expanded(), "TOC:5{a:1{x:12 y:13} 0a:14}");
  EXPECT_TRUE(At("")->Expanded);
  EXPECT_TRUE(At("a")->Expanded);
  EXPECT_FALSE(At("0a")->Expanded);
}

// Nested folders keep list order, and each folder shows its own set.
TEST_F(IndexTreeTest, NestedFoldersFollowListOrder) {
  state.settings.ImageFolders = 1;
  SetEntries({{"2docs\\0guide\\Intro", "docs\\guide\\intro.htm", "8"},
              {"2docs\\Top", "docs\\top.htm", "41"},
              {"Last", "last.htm", "9"}});
  EXPECT_EQ(Expanded(), "TOC:3{docs:5{guide:1{Intro:8} Top:41} Last:9}");
}

// How a folder segment chooses its text and picture set.
TEST_F(IndexTreeTest, SegmentDigitChoosesPictureSet) {
  struct Case {
    const char* title;
    const char* folder;
    std::int64_t picture;
  };
  const Case cases[] = {
      {"b\\t", "b", 2},          // one character: no digit, ImageFolders (1)
      {"3docs\\t", "docs", 6},   // digit 3
      {"xdocs\\t", "docs", 0},   // a non-digit reads as 0
      {"0ab\\1cd\\t", "ab", 0},  // only the outer folder is checked here
  };
  state.settings.ImageFolders = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetEntries({{c.title, "t.htm"}});
    RebuildIndexTree(project, settings);
    const TreeItem* folder = At(c.folder);
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->HasChildren());
    EXPECT_EQ(folder->Picture, c.picture);
  }
}

// A folder segment finds the first child with its text even when that child
// is a topic: the entry lands beneath it.
TEST_F(IndexTreeTest, SegmentMatchesTopicOfSameText) {
  SetEntries({{"a", "a.htm", "12"}, {"0a\\x", "x.htm", "20"}, {"0a\\y", "y.htm", "21"}});
  EXPECT_EQ(Rebuilt(), "TOC:4{a:12{x:20 y:21}}");
}

// With pictures off the root and folders show 43, closed or open, and topics 42.
TEST_F(IndexTreeTest, PicturesOff) {
  state.settings.UseImage = false;
  SetEntries({{"0a\\3b\\x", "x.htm", "12"}, {"y", "y.htm", "30"}});
  EXPECT_EQ(Rebuilt(), "TOC:43{a:43{b:43{x:42}} y:42}");
  EXPECT_EQ(Expanded(), "TOC:43{a:43{b:43{x:42}} y:42}");
  EXPECT_TRUE(At("a/b")->Expanded);
}

// Pictures from EntryImages: numbers as written, anything else reads as 10.
TEST_F(IndexTreeTest, TopicPictureFromEntryImages) {
  SetEntries({{"a", "a.htm", "41"},
              {"b", "b.htm", "x"},
              {"c", "c.htm", ""},
              {"d", "d.htm", "2147483647"},
              {"e", "e.htm", "2147483648"}});
  EXPECT_EQ(Rebuilt(), "TOC:4{a:41 b:10 c:10 d:2147483647 e:10}");
}

// An entry whose file is missing stays in the lists and shows dimmed; each
// rebuild looks at the disk again, so a file deleted or restored since the
// last one shows as it is now.
TEST_F(IndexTreeTest, MissingFileIsDimmed) {
  SetEntries({{"0d\\here", "d\\here.htm"}, {"gone", "gone.htm"}, {"never", "never.htm"}});
  std::filesystem::remove(folder / "never.htm");
  EXPECT_EQ(Rebuilt(), "TOC:4{d:0{here:12} gone:12 ~never:12}");

  std::filesystem::remove(folder / "gone.htm");
  std::filesystem::remove(folder / "d" / "here.htm");
  EXPECT_EQ(Rebuilt(), "TOC:4{d:0{~here:12} ~gone:12 ~never:12}");
  Touch("never.htm");
  EXPECT_EQ(Rebuilt(), "TOC:4{d:0{~here:12} ~gone:12 never:12}");
  EXPECT_EQ(state.project.Entries.size(), 3u);
}

// The files are checked when the dimming is first needed, not by the
// rebuild, each topic on its own; the paths checked are those the tree was
// built from, however the lists change meanwhile.
TEST_F(IndexTreeTest, DimmingIsCheckedWhenFirstNeeded) {
  SetEntries({{"a", "a.htm"}, {"b", "b.htm"}}, false);
  RebuildIndexTree(state.project, state.settings);
  EXPECT_FALSE(state.project.Index.Root->Children[1]->Dimmed);  // not asked yet
  Touch("a.htm");
  EXPECT_EQ(Tree(), "TOC:4{a:12 ~b:12}");

  // Settled before the history step, then the lists change under it.
  SetEntries({{"a", "a.htm"}, {"b", "b.htm"}}, false);
  RebuildIndexTree(state.project, state.settings);
  PushHistory(state.project);
  state.project.Entries.EntryPaths.rotate(0, 1, 2);
  EXPECT_EQ(Tree(), "TOC:4{a:12 ~b:12}");

  // One topic asked about alone; the other still answers after the lists
  // are gone, and a file added since the rebuild counts where still unasked.
  SetEntries({{"a", "gone.htm"}, {"b", "later.htm"}, {"c", "gone.htm"}}, false);
  RebuildIndexTree(state.project, state.settings);
  std::vector<TreeItem*> topics;
  for (const auto& child : state.project.Index.Root->Children) topics.push_back(child.get());
  ResolveItemDimming(state.project, topics[0]);
  EXPECT_TRUE(topics[0]->Dimmed);
  EXPECT_FALSE(topics[1]->Dimmed);
  EXPECT_FALSE(topics[2]->Dimmed);
  state.project.Entries.clear();
  Touch("later.htm");
  EXPECT_EQ(Tree(), "TOC:4{~a:12 b:12 ~c:12}");
  EXPECT_TRUE(state.project.Index.Dimming.Paths.empty());  // freed once all are checked
}

// ExpandFrom opens the item and its later siblings with all their folders,
// and leaves earlier siblings and childless items alone.
TEST_F(IndexTreeTest, ExpandFromLaterSiblingsOnly) {
  SetEntries({{"0f\\t", "t1.htm"}, {"1g\\2h\\t", "t2.htm"}, {"3k\\t", "t3.htm"}, {"u", "u.htm"}});
  RebuildIndexTree(project, settings);
  ExpandFrom(project, settings, At("g"));
  EXPECT_EQ(Tree(), "TOC:4{f:0{t:12} g:3{h:5{t:12}} k:7{t:12} u:12}");
  EXPECT_FALSE(At("f")->Expanded);
  EXPECT_FALSE(At("")->Expanded);
  EXPECT_FALSE(At("u")->Expanded);
}

// Without the topic flag the new item takes its parent's picture and set.
TEST_F(IndexTreeTest, NonTopicItemTakesParentPicture) {
  RebuildIndexTree(project, settings);
  TreeItem* root = state.project.Index.Root.get();
  TreeItem* item = InsertEntryItem(settings, root, "3f\\plain", 12, false);
  EXPECT_EQ(Tree(), "TOC:4{f:6{plain:6}}");
  EXPECT_EQ(item->FolderSet, 3);

  state.settings.UseImage = false;
  item = InsertEntryItem(settings, root, "3f\\other", 12, false);
  EXPECT_EQ(item->Picture, 43);
  item = InsertEntryItem(settings, root, "3f\\topic", 12, true);
  EXPECT_EQ(item->Picture, 42);
}

// The rebuild's lookup finds the same children as the plain search: random
// titles with repeated segments, bare segments and digit variants of one
// folder give identical trees either way.
TEST_F(IndexTreeTest, LookupMatchesLinearSearch) {
  std::mt19937 random(7);
  const char* segments[] = {"0a", "1a", "a", "2b", "b", "3cc", "xcc", "0", "00"};
  state.project.Entries.clear();
  for (int i = 0; i < 400; ++i) {
    std::string title;
    const int depth = static_cast<int>(random() % 4);
    for (int d = 0; d < depth; ++d) title += std::string(segments[random() % 9]) + "\\";
    title += segments[random() % 9];
    state.project.Entries.push_back(title, "missing.htm", std::to_string(8 + i % 34));
  }
  const std::string withLookup = Rebuilt();

  TreeItem plainRoot;
  plainRoot.Text = "TOC";
  plainRoot.Picture = RootPicture(settings);
  for (std::size_t i = 0; i < state.project.Entries.size(); ++i) {
    InsertEntryItem(settings, &plainRoot, state.project.Entries.EntryTitles[i],
                    std::stoll(std::string(state.project.Entries.EntryImages[i])), true)
        ->Dimmed = true;
  }
  EXPECT_EQ(withLookup, Dump(&plainRoot));
}

}  // namespace
}  // namespace veltrix
