#include "project/index/IndexEditing.h"

#include <cstdio>

#include "project/index/IndexFixture.h"
#include "project/index/IndexPhase.h"
#include "project/index/IndexSelection.h"

namespace veltrix {
namespace {

using testing::Entry;
using testing::IndexFixture;

class IndexEditingTest : public IndexFixture {
 protected:
  IndexEditingTest() { state.project.RootCaption = "TOC"; }
  void Create(std::initializer_list<Entry> entries) {
    SetEntries(entries);
    EnterIndexPhase(project, settings, strings, ui);
  }
  void Select(std::string_view item) {
    ASSERT_NE(At(item), nullptr) << item;
    UpdateSelection(project, settings, strings, ui, At(item));
  }
  const TextColumn& Titles() const { return state.project.Entries.EntryTitles; }
  std::string SelectedPath() const {
    const TreeItem* item = state.project.Index.Selected;
    return item == nullptr ? "-" : DisplayPath(item);
  }
};

// Deleting a folder takes all its entries; an emptied folder stays until
// the next rebuild; the next sibling, the previous one or the parent is
// selected after.
TEST_F(IndexEditingTest, DeleteTakesEntriesAndSelectsANeighbour) {
  Create({{"a", "a.htm"}, {"0F\\x", "x.htm"}, {"0F\\0G\\y", "y.htm"}, {"b", "b.htm"}});
  Select("F/G");
  DeleteSelectedItem(project, settings, strings, ui);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a", "0F\\x", "b"}));
  EXPECT_EQ(SelectedPath(), "TOC\\F\\x");

  DeleteSelectedItem(project, settings, strings, ui);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SelectedPath(), "TOC\\F");
  EXPECT_EQ(Tree(), "TOC:5{a:12 F:1 b:12}");

  Select("b");
  DeleteSelectedItem(project, settings, strings, ui);
  EXPECT_EQ(SelectedPath(), "TOC\\F");
  EXPECT_EQ(state.project.Undo.UndoCount, 3);

  Select("");
  DeleteSelectedItem(project, settings, strings, ui);
  EXPECT_EQ(state.project.Undo.UndoCount, 3);
}

// Flattening keeps the order and makes repeated last parts unique.
TEST_F(IndexEditingTest, TransformToSimpleListMakesTitlesUnique) {
  for (const bool useName : {false, true}) {
    state.settings.UseName = useName;
    Create({{"0A\\intro.htm", "a.htm"}, {"0B\\intro.htm", "b.htm"}, {"0B\\0C\\z", "z.htm"}});
    TransformToSimpleList(project, settings);
    const std::string second = useName ? "intro-1.htm" : "intro.htm-1";
    EXPECT_EQ(Titles(), (std::vector<std::string>{"intro.htm", second, "z"}));
    EXPECT_EQ(Tree(), "TOC:5{intro.htm:12 " + second + ":12 z:12}");
    EXPECT_EQ(state.project.Undo.UndoCount, 1);
  }
}

// F9 opens an existing entry file of a selected topic; a file that does not
// open is reported with string 060; folders and missing files do nothing.
TEST_F(IndexEditingTest, OpenSelectedEntryFile) {
  Create({{"a", "a.htm"}, {"0F\\x", "x.htm"}, {"gone", "gone.htm"}});
  std::remove((state.project.ProjectFolder + "gone.htm").c_str());
  std::vector<std::string> opened;
  bool opens = true;
  const FileOpener open = [&](const std::string& path) {
    opened.push_back(path);
    return opens;
  };
  for (const char* item : {"a", "F", "gone", ""}) {
    Select(item);
    OpenSelectedEntryFile(project, strings, ui, open);
  }
  EXPECT_EQ(opened, std::vector<std::string>{state.project.ProjectFolder + "a.htm"});
  EXPECT_TRUE(ui.messages.empty());

  opens = false;
  Select("F/x");
  OpenSelectedEntryFile(project, strings, ui, open);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "File with filename \"" + state.project.ProjectFolder + "x.htm\" cannot be loaded!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
}

// The sibling test compares items of the same kind only.
TEST_F(IndexEditingTest, NameTakenAmongSiblingsOfTheSameKind) {
  Create({{"a", "a.htm"}, {"0F\\x", "x.htm"}, {"b", "b.htm"}});
  Select("a");
  EXPECT_TRUE(NameTakenAmongSiblings(project, "b"));
  EXPECT_TRUE(NameTakenAmongSiblings(project, "a"));
  EXPECT_FALSE(NameTakenAmongSiblings(project, "F"));
  Select("F");
  EXPECT_TRUE(NameTakenAmongSiblings(project, "F"));
  EXPECT_FALSE(NameTakenAmongSiblings(project, "a"));
  Select("F/x");
  EXPECT_FALSE(NameTakenAmongSiblings(project, "a"));
}

}  // namespace
}  // namespace veltrix
