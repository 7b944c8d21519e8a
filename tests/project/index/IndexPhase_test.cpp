#include "project/index/IndexPhase.h"

#include "project/index/IndexFixture.h"

namespace veltrix {
namespace {

using testing::IndexFixture;

class IndexPhaseTest : public IndexFixture {
 protected:
  // A project in the middle of things: scanned files, a folder tree, history
  // and a populated index tree.
  void Busy() {
    state.project.ScannedFiles = {"1a.htm", "0b.htm"};
    state.project.Folders.Root = std::make_unique<TreeItem>();
    state.project.Folders.Shown = state.project.Folders.Root.get();
    state.project.Undo.UndoCount = 3;
    state.project.Undo.RedoCount = 2;
    EntryLists old;
    old.push_back("old", "old.htm", "8");
    state.project.Undo.Snapshots[2] = EntrySnapshot::Of(old);
    state.project.Index.Root = std::make_unique<TreeItem>();
    state.project.Index.Root->AppendChild("stale", 12);
    state.project.RootCaption = "Guide";
  }
};

TEST_F(IndexPhaseTest, EnterIndexPhase) {
  Busy();
  SetEntries({{"2f\\t", "t.htm"}});
  EnterIndexPhase(project, settings, strings, ui);

  const Project& p = state.project;
  EXPECT_EQ(p.Undo.UndoCount, 0);
  EXPECT_EQ(p.Undo.RedoCount, 0);
  for (Command c : {Command::Undo, Command::Redo}) {
    EXPECT_FALSE(WindowCommands().MenuEnabled(c));
    EXPECT_FALSE(WindowCommands().ToolbarEnabled(c));
  }
  EXPECT_TRUE(p.ScannedFiles.empty());
  EXPECT_EQ(p.Folders.Root, nullptr);
  EXPECT_EQ(p.Folders.Shown, nullptr);
  EXPECT_TRUE(p.Index.Enabled);
  EXPECT_EQ(Tree(), "Guide:5{f:5{t:12}}");
  EXPECT_TRUE(p.Index.Root->Bold);
  EXPECT_TRUE(p.Index.Root->Expanded);
  EXPECT_EQ(ui.status[0], "File Path:");
}

// Back in the selection phase the tree holds only a closed, bold root and is
// disabled; the lists are emptied separately and the counters stay.
TEST_F(IndexPhaseTest, LoneRootAndEmptyLists) {
  Busy();
  SetEntries({{"t", "t.htm"}});
  state.project.Index.Enabled = true;
  for (bool useImage : {true, false}) {
    state.settings.UseImage = useImage;
    ShowLoneRoot(project, settings);
    EXPECT_EQ(Tree(), useImage ? "Guide:4" : "Guide:43");
    EXPECT_TRUE(state.project.Index.Root->Bold);
    EXPECT_FALSE(state.project.Index.Root->Expanded);
    EXPECT_FALSE(state.project.Index.Enabled);
  }

  EmptyEntryLists(project);
  EXPECT_EQ(state.project.Entries, EntryLists{});
  for (const EntrySnapshot& snapshot : state.project.Undo.Snapshots) {
    EXPECT_EQ(snapshot.Lists(), EntryLists{});
  }
  EXPECT_EQ(state.project.Undo.UndoCount, 3);
  EXPECT_EQ(state.project.Undo.RedoCount, 2);
}

}  // namespace
}  // namespace veltrix
