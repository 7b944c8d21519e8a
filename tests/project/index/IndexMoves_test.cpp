#include "project/index/IndexMoves.h"

#include "project/index/History.h"
#include "project/index/IndexEditing.h"
#include "project/index/IndexFixture.h"
#include "project/index/IndexPhase.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"

namespace veltrix {
namespace {

using testing::Entry;
using testing::IndexFixture;

// Commands run on an index entered as after "Create Indexing Project".
class IndexMovesTest : public IndexFixture {
 protected:
  IndexMovesTest() { state.project.RootCaption = "TOC"; }
  void Create(std::initializer_list<Entry> entries) {
    SetEntries(entries);
    EnterIndexPhase(project, settings, strings, ui);
  }
  void Select(std::string_view displayPath) {
    TreeItem* item = At(displayPath);
    ASSERT_NE(item, nullptr) << displayPath;
    UpdateSelection(project, settings, strings, ui, item);
  }
  // The titles in list order, joined with blanks.
  std::string Titles() const {
    std::string text;
    for (const std::string_view title : state.project.Entries.EntryTitles) {
      if (!text.empty()) text += ' ';
      text += title;
    }
    return text;
  }
  std::string Paths() const {
    std::string text;
    for (const std::string_view path : state.project.Entries.EntryPaths) {
      if (!text.empty()) text += ' ';
      text += path;
    }
    return text;
  }
  std::string SelectedPath() const {
    const TreeItem* item = state.project.Index.Selected;
    return item == nullptr ? "-" : DisplayPath(item);
  }
  // Every shown item agrees with the lists: a rebuild gives the same tree.
  void ExpectTreeMatchesLists() {
    const std::string shown = Texts(state.project.Index.Root.get());
    AppState copy(ui);
    copy.settings = state.settings;
    copy.project.ProjectFolder = state.project.ProjectFolder;
    copy.project.RootCaption = state.project.Index.Root->Text;
    copy.project.Entries = state.project.Entries;
    RebuildIndexTree(copy.project, copy.settings);
    EXPECT_EQ(shown, Texts(copy.project.Index.Root.get()));
  }
  static std::string Texts(const TreeItem* item) {
    std::string text = item->Text;
    if (!item->HasChildren()) return text;
    text += "{";
    for (std::size_t i = 0; i < item->Children.size(); ++i) {
      if (i > 0) text += " ";
      text += Texts(item->Children[i].get());
    }
    return text + "}";
  }
};

// Topics and folders swap with their neighbours, entries and all; the
// selected item stays selected.
TEST_F(IndexMovesTest, UpAndDownMoveTopicsAndFoldersWithTheirEntries) {
  Create({{"a", "a.htm"}, {"0f\\x", "f\\x.htm"}, {"0f\\y", "f\\y.htm"}, {"b", "b.htm"}});
  Select("f");
  MoveSelectionUp(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "0f\\x 0f\\y a b");
  EXPECT_EQ(Paths(), "f\\x.htm f\\y.htm a.htm b.htm");
  EXPECT_EQ(SelectedPath(), "TOC\\f");
  ExpectTreeMatchesLists();

  MoveSelectionDown(project, settings, strings, ui);
  MoveSelectionDown(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "a b 0f\\x 0f\\y");
  EXPECT_EQ(SelectedPath(), "TOC\\f");
  ExpectTreeMatchesLists();

  Select("f/x");
  MoveSelectionDown(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "a b 0f\\y 0f\\x");
  EXPECT_EQ(SelectedPath(), "TOC\\f\\x");
  ExpectTreeMatchesLists();
  EXPECT_EQ(Tree(), "TOC:5{a:12 b:12 f:1{y:12 x:12}}");
}

// At the ends a move records a history step and changes nothing else; the
// selection rules disable it there in the first place.
TEST_F(IndexMovesTest, MoveAtTheEndPushesHistoryOnly) {
  Create({{"a", "a.htm"}, {"b", "b.htm"}});
  Select("b");
  EXPECT_FALSE(state.project.Index.SelectionCommands.MoveDown);
  MoveSelectionDown(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "a b");
  EXPECT_EQ(state.project.Undo.UndoCount, 1);
  EXPECT_TRUE(WindowCommands().MenuEnabled(Command::Undo));
}

// A topic moved past an emptied folder keeps its place in the lists, since
// the folder has no entries to pass.
TEST_F(IndexMovesTest, MovePastAnEmptiedFolderKeepsTheListOrder) {
  Create({{"0f\\x", "x.htm"}, {"a", "a.htm"}, {"b", "b.htm"}});
  Select("f/x");
  DeleteSelectedItem(project, settings, strings, ui);
  Select("a");
  MoveSelectionUp(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "a b");
  EXPECT_EQ(Texts(state.project.Index.Root.get()), "TOC{a f b}");
}

// Right makes a folder of the topic and everything after it in its folder;
// Left on that folder gives the index back.
TEST_F(IndexMovesTest, RightThenLeftGivesTheIndexBack) {
  state.settings.ImageFolders = 1;
  Create({{"a", "a.htm"}, {"b", "b.htm"}, {"c", "c.htm"}});
  Select("b");
  MoveSelectionRight(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "a 1b\\b 1b\\c");
  EXPECT_EQ(SelectedPath(), "TOC\\b\\b");
  EXPECT_EQ(Tree(), "TOC:3{a:12 b:3{b:12 c:12}}");

  Select("b");
  MoveSelectionLeft(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "a b c");
  EXPECT_EQ(SelectedPath(), "TOC");
}

// Inside a folder only the folder's entries from the topic on move.
TEST_F(IndexMovesTest, RightInsideAFolderTakesOnlyThatFolder) {
  Create({{"0F\\a", "a.htm"}, {"0F\\b", "b.htm"}, {"0F\\c", "c.htm"}, {"d", "d.htm"}});
  Select("F/b");
  MoveSelectionRight(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "0F\\a 0F\\2b\\b 0F\\2b\\c d");
  EXPECT_EQ(SelectedPath(), "TOC\\F\\b\\b");
  ExpectTreeMatchesLists();
}

// Left on the only topic of a folder: it lands after the folder's entries,
// the folder disappears at the rebuild and the topic is selected.
TEST_F(IndexMovesTest, LeftMovesATopicOutOfItsFolder) {
  Create({{"a", "a.htm"}, {"0F\\x", "x.htm"}, {"b", "b.htm"}});
  Select("F/x");
  MoveSelectionLeft(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "a x b");
  EXPECT_EQ(SelectedPath(), "TOC\\x");
  EXPECT_EQ(Tree(), "TOC:5{a:12 x:12 b:12}");
}

// A topic leaving a nested folder meets a namesake in the outer folder: the
// later title gets "-1" (before the extension with UseName), and the moved
// topic is selected under its final name.
TEST_F(IndexMovesTest, LeftOnNestedFolderWithClashingTitle) {
  for (const bool useName : {false, true}) {
    SCOPED_TRACE(useName);
    state.settings.UseName = useName;
    Create({{"0A\\p.htm", "p.htm"}, {"0A\\0B\\p.htm", "b\\p.htm"}});
    Select("A/B/p.htm");
    MoveSelectionLeft(project, settings, strings, ui);
    const std::string renamed = useName ? "p-1.htm" : "p.htm-1";
    EXPECT_EQ(Titles(), "0A\\p.htm 0A\\" + renamed);
    EXPECT_EQ(Paths(), "p.htm b\\p.htm");
    EXPECT_EQ(SelectedPath(), "TOC\\A\\" + renamed);
  }
}

// Left on a folder under the root brings its contents to the root level,
// where they are made unique, and selects the root.
TEST_F(IndexMovesTest, LeftDissolvesAFolderUnderTheRoot) {
  Create({{"x", "x0.htm"}, {"0F\\x", "x.htm"}, {"0F\\0G\\y", "y.htm"}});
  Select("F");
  MoveSelectionLeft(project, settings, strings, ui);
  EXPECT_EQ(Titles(), "x x-1 0G\\y");
  EXPECT_EQ(SelectedPath(), "TOC");
  EXPECT_FALSE(WindowCommands().MenuEnabled(Command::MoveLeft));
}

// Nothing happens, and no history step is recorded, where a move does not
// apply: Left on a topic under the root, Right on a folder, any on the root.
TEST_F(IndexMovesTest, MovesThatDoNotApplyRecordNothing) {
  Create({{"a", "a.htm"}, {"0F\\x", "x.htm"}});
  Select("a");
  MoveSelectionLeft(project, settings, strings, ui);
  Select("F");
  MoveSelectionRight(project, settings, strings, ui);
  Select("");
  MoveSelectionUp(project, settings, strings, ui);
  MoveSelectionLeft(project, settings, strings, ui);
  EXPECT_EQ(state.project.Undo.UndoCount, 0);
  EXPECT_EQ(Titles(), "a 0F\\x");
}

// A script of edits, undone and redone: each Undo gives back the state
// before the edit, and Redo brings the edit back.
TEST_F(IndexMovesTest, EditsUndoAndRedoThroughTheRing) {
  Create({{"a", "a.htm"}, {"b", "b.htm"}, {"c", "c.htm"}, {"d", "d.htm"}});
  std::vector<std::string> states{Titles()};
  using Edit = void (*)(Project&, const Settings&, const InterfaceStrings&, Ui&);
  const auto edit = [&](std::string_view item, Edit command) {
    Select(item);
    command(project, settings, strings, ui);
    states.push_back(Titles());
  };
  edit("b", MoveSelectionDown);
  edit("b", MoveSelectionRight);
  edit("a", MoveSelectionDown);
  edit("b/b", MoveSelectionLeft);
  edit("b/d", DeleteSelectedItem);
  EXPECT_EQ(states.size(), 6u);
  for (std::size_t back = 1; back <= 4; ++back) {
    Undo(project, settings, strings, ui);
    EXPECT_EQ(Titles(), states[states.size() - 1 - back]) << back;
    EXPECT_EQ(state.project.Index.Selected, nullptr);
    ExpectTreeMatchesLists();
  }
  // Redo brings back the state the last Undo left.
  Redo(project, settings, strings, ui);
  EXPECT_EQ(Titles(), states[2]);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace veltrix
