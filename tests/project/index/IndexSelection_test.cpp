#include "project/index/IndexSelection.h"

#include <filesystem>

#include "project/index/History.h"
#include "project/index/IndexEditing.h"
#include "project/index/IndexFixture.h"
#include "project/index/IndexMoves.h"
#include "project/index/IndexPhase.h"
#include "project/index/IndexTree.h"

namespace veltrix {
namespace {

using testing::Entry;
using testing::IndexFixture;

class IndexSelectionTest : public IndexFixture {
 protected:
  IndexSelectionTest() { state.project.RootCaption = "TOC"; }
  void Create(std::initializer_list<Entry> entries, bool filesExist = true) {
    SetEntries(entries, filesExist);
    EnterIndexPhase(project, settings, strings, ui);
  }
  // The six item commands as U D R L E X letters, "-" for off; the menu and
  // the toolbar must agree with the flags.
  std::string Commands() const {
    const ItemCommandFlags& f = state.project.Index.SelectionCommands;
    const bool on[] = {f.MoveUp, f.MoveDown, f.MoveRight, f.MoveLeft, f.Edit, f.Delete};
    const Command commands[] = {Command::MoveUp,   Command::MoveDown, Command::MoveRight,
                                Command::MoveLeft, Command::EditItem, Command::DeleteItem};
    const CommandStates derived = WindowCommands();
    std::string text;
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(derived.MenuEnabled(commands[i]), on[i]);
      EXPECT_EQ(derived.ToolbarEnabled(commands[i]), on[i]);
      text += on[i] ? "UDRLEX"[i] : '-';
    }
    return text;
  }
  std::string SelectedPath() const {
    const TreeItem* item = state.project.Index.Selected;
    return item == nullptr ? "-" : DisplayPath(item);
  }
};

// The enabling table for each kind of place an item can have.
TEST_F(IndexSelectionTest, CommandsFollowTheSelectedItem) {
  Create({{"a", "a.htm"}, {"0F\\x", "x.htm"}, {"0F\\0G\\y", "y.htm"}, {"b", "b.htm"}});
  const struct {
    const char* item;
    const char* commands;
  } cases[] = {
      {"", "----E-"},       // the root
      {"a", "-DR-EX"},      // first topic under the root
      {"F", "UD-LEX"},      // folder under the root: Left, no Right
      {"b", "U-R-EX"},      // last topic under the root
      {"F/x", "-DRLEX"},    // deeper topic: Left too
      {"F/G", "U--LEX"},    // deeper folder
      {"F/G/y", "--RLEX"},  // only child
  };
  for (const auto& c : cases) {
    UpdateSelection(project, settings, strings, ui, At(c.item));
    EXPECT_EQ(Commands(), c.commands) << c.item;
  }
  state.project.Output = OutputKind::Hhc;
  UpdateSelection(project, settings, strings, ui, At(""));
  EXPECT_EQ(Commands(), "------");

  ClearSelection(project, strings, ui);
  EXPECT_EQ(Commands(), "------");
  EXPECT_EQ(state.project.Index.Selected, nullptr);
  EXPECT_EQ(ui.status[0], "File Path:");
}

// The status shows the entry's full path when its file exists and the
// relative one otherwise, shortened beyond 64 characters.
TEST_F(IndexSelectionTest, StatusShowsTheEntryPath) {
  const std::string longName = std::string(70, 'n') + ".htm";
  Create({{"here", "here.htm"}, {"gone", "gone.htm"}, {"long", longName}}, false);
  Touch("here.htm");
  UpdateSelection(project, settings, strings, ui, At("here"));
  EXPECT_EQ(ui.status[0], "File Path: " + state.project.ProjectFolder + "here.htm");
  UpdateSelection(project, settings, strings, ui, At("gone"));
  EXPECT_EQ(ui.status[0], "File Path: gone.htm");
  UpdateSelection(project, settings, strings, ui, At("long"));
  EXPECT_EQ(ui.status[0], "File Path: ..\\.." + longName.substr(longName.size() - 66));
  UpdateSelection(project, settings, strings, ui, At(""));
  EXPECT_EQ(ui.status[0], "File Path:");
}

// Up and Down walk the visible items in display order, skipping the
// contents of collapsed folders, and stop at the ends.
TEST_F(IndexSelectionTest, ArrowKeysWalkVisibleItems) {
  Create({{"0F\\x", "x.htm"}, {"0F\\y", "y.htm"}, {"0G\\z", "z.htm"}, {"b", "b.htm"}});
  SetItemExpanded(project, At("G"), false);
  UpdateSelection(project, settings, strings, ui, At(""));
  std::vector<std::string> seen;
  for (int i = 0; i < 7; ++i) {
    SelectNextVisible(project, settings, strings, ui);
    seen.push_back(SelectedPath());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"TOC\\F", "TOC\\F\\x", "TOC\\F\\y", "TOC\\G", "TOC\\b",
                                            "TOC\\b", "TOC\\b"}));
  for (const char* expected : {"TOC\\G", "TOC\\F\\y", "TOC\\F\\x", "TOC\\F", "TOC", "TOC"}) {
    SelectPreviousVisible(project, settings, strings, ui);
    EXPECT_EQ(SelectedPath(), expected);
  }
}

// Folder pictures follow expansion where the rules say so: selecting, double
// clicking, Collapse All and Expand All.
TEST_F(IndexSelectionTest, FolderPicturesFollowExpansion) {
  Create({{"1F\\0G\\x", "x.htm"}, {"b", "b.htm"}});
  EXPECT_EQ(Tree(), "TOC:5{F:3{G:1{x:12}} b:12}");
  ItemDoubleClicked(project, settings, At("F"));  // about to collapse
  SetItemExpanded(project, At("F"), false);
  EXPECT_EQ(At("F")->Picture, 2);
  UpdateSelection(project, settings, strings, ui,
                  At("F/G"));  // expanded: stays open
  EXPECT_EQ(At("F/G")->Picture, 1);

  CollapseAll(project, settings);
  EXPECT_EQ(Tree(), "TOC:5{F:2{G:0{x:12}} b:12}");
  EXPECT_TRUE(At("")->Expanded);
  EXPECT_FALSE(At("F/G")->Expanded);
  ExpandAll(project, settings);
  EXPECT_EQ(Tree(), "TOC:5{F:3{G:1{x:12}} b:12}");

  state.settings.UseImage = false;
  CollapseAll(project, settings);
  EXPECT_EQ(At("F")->Picture, 43);
}

// Every change a view must follow moves its revision counter.
TEST_F(IndexSelectionTest, RevisionsMoveWithEachChange) {
  Create({{"0F\\x", "x.htm"}, {"b", "b.htm"}});
  const ViewRevisions before = state.project.Revisions;
  UpdateSelection(project, settings, strings, ui, At("b"));
  EXPECT_GT(state.project.Revisions.IndexSelection, before.IndexSelection);
  EXPECT_GT(state.project.Revisions.Commands, before.Commands);
  const ViewRevisions selected = state.project.Revisions;
  DeleteSelectedItem(project, settings, strings, ui);
  EXPECT_GT(state.project.Revisions.IndexTree, selected.IndexTree);
  EXPECT_GT(state.project.Revisions.IndexSelection, selected.IndexSelection);
  EXPECT_EQ(SelectedPath(), "TOC\\F");
}

// A rebuild frees every item, so it leaves nothing selected.
TEST_F(IndexSelectionTest, RebuildClearsTheSelection) {
  Create({{"a", "a.htm"}});
  UpdateSelection(project, settings, strings, ui, At("a"));
  RebuildIndexTree(project, settings);
  EXPECT_EQ(state.project.Index.Selected, nullptr);
  EXPECT_EQ(Commands(), "------");
}

// The dimming follows the disk through edits, Undo and Redo: each rebuilds
// the tree and looks again.
TEST_F(IndexSelectionTest, DimmingFollowsTheDiskAtEachRebuild) {
  Create({{"a", "a.htm"}, {"b", "b.htm"}, {"c", "c.htm"}});
  EXPECT_EQ(Tree(), "TOC:5{a:12 b:12 c:12}");
  std::filesystem::remove(temp.path() / "b.htm");
  UpdateSelection(project, settings, strings, ui, At("c"));
  MoveSelectionUp(project, settings, strings, ui);
  EXPECT_EQ(Tree(), "TOC:5{a:12 c:12 ~b:12}");
  Touch("b.htm");
  std::filesystem::remove(temp.path() / "a.htm");
  Undo(project, settings, strings, ui);
  EXPECT_EQ(Tree(), "TOC:5{~a:12 b:12 c:12}");
  Touch("a.htm");
  Redo(project, settings, strings, ui);
  EXPECT_EQ(Tree(), "TOC:5{a:12 c:12 b:12}");
}

// Display paths find the first item of each text below the root's caption,
// which may hold a backslash of its own.
TEST_F(IndexSelectionTest, DisplayPathsFindItems) {
  state.project.RootCaption = "My\\TOC";
  Create({{"0F\\x", "x.htm"}});
  EXPECT_EQ(FindByDisplayPath(project, "My\\TOC\\F\\x"), At("F/x"));
  EXPECT_EQ(FindByDisplayPath(project, "My\\TOC"), At(""));
  EXPECT_EQ(FindByDisplayPath(project, "My\\TOC\\F\\z"), nullptr);
  EXPECT_EQ(FindByDisplayPath(project, "My\\TOCF"), nullptr);
  EXPECT_EQ(DisplayPath(At("F/x")), "My\\TOC\\F\\x");
}

}  // namespace
}  // namespace veltrix
