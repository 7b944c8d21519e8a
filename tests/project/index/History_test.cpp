#include "project/index/History.h"

#include "project/index/IndexFixture.h"
#include "project/index/IndexPhase.h"
#include "project/index/IndexSelection.h"

namespace veltrix {
namespace {

using testing::IndexFixture;

// Each state of the ring is one entry whose title names the state.
class HistoryTest : public IndexFixture {
 protected:
  void Create(const std::string& name) {
    SetEntries({{name, "a.htm"}});
    EnterIndexPhase(project, settings, strings, ui);
  }
  // An editing command: push, then change the lists.
  void Edit(const std::string& name) {
    PushHistory(project);
    state.project.Entries.clear();
    if (!name.empty()) state.project.Entries.push_back(name, "a.htm", "12");
  }
  std::string Current() const {
    const auto& titles = state.project.Entries.EntryTitles;
    return titles.empty() ? "" : std::string(titles.front());
  }
  // The tree is rebuilt from the restored lists.
  std::string Shown() const {
    const TreeItem* root = state.project.Index.Root.get();
    return root->HasChildren() ? root->Children.front()->Text : "";
  }
  bool Enabled(Command c) const {
    const CommandStates commands = WindowCommands();
    const bool menu = commands.MenuEnabled(c);
    EXPECT_EQ(menu, commands.ToolbarEnabled(c)) << "menu and toolbar differ";
    return menu;
  }
  std::int64_t UndoCount() const { return state.project.Undo.UndoCount; }
  std::int64_t RedoCount() const { return state.project.Undo.RedoCount; }
};

// Five edits fill the ring; five Undo steps walk back through the four
// snapshots and the fifth brings back the newest state.
TEST_F(HistoryTest, FiveUndoStepsComeFullCircle) {
  Create("A0");
  for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6", "A7"}) Edit(name);
  EXPECT_EQ(UndoCount(), 7);
  const char* expected[] = {"A6", "A5", "A4", "A3", "A7"};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(Enabled(Command::Undo));
    Undo(project, settings, strings, ui);
    EXPECT_EQ(Current(), expected[step]);
    EXPECT_EQ(Shown(), expected[step]);
    EXPECT_EQ(UndoCount(), 4 - step);  // capped at 5 before the first step
    EXPECT_TRUE(Enabled(Command::Redo));
  }
  EXPECT_FALSE(Enabled(Command::Undo));
  EXPECT_EQ(RedoCount(), 5);
  EXPECT_TRUE(ui.messages.empty());
}

// Right after creation Undo is off; one edit, one Undo and one Redo move
// between the two states and switch the commands over.
TEST_F(HistoryTest, UndoAndRedoOneEdit) {
  Create("A0");
  EXPECT_FALSE(Enabled(Command::Undo));
  EXPECT_FALSE(Enabled(Command::Redo));

  Edit("A1");
  EXPECT_TRUE(Enabled(Command::Undo));
  EXPECT_FALSE(Enabled(Command::Redo));

  Undo(project, settings, strings, ui);
  EXPECT_EQ(Current(), "A0");
  EXPECT_EQ(Shown(), "A0");
  EXPECT_FALSE(Enabled(Command::Undo));
  EXPECT_TRUE(Enabled(Command::Redo));
  EXPECT_EQ(RedoCount(), 1);

  Redo(project, settings, strings, ui);
  EXPECT_EQ(Current(), "A1");
  EXPECT_EQ(Shown(), "A1");
  EXPECT_TRUE(Enabled(Command::Undo));
  EXPECT_FALSE(Enabled(Command::Redo));
  EXPECT_EQ(UndoCount(), 1);
  EXPECT_EQ(RedoCount(), 0);
  EXPECT_TRUE(ui.messages.empty());
}

// The empty state is never kept: an edit of an empty index pushes nothing,
// and the Undo that then finds Snapshot1 empty warns and changes no list.
TEST_F(HistoryTest, EmptyStateIsNotASnapshot) {
  Create("A0");
  Edit("");  // everything deleted
  Edit("");  // an edit of the empty index
  Undo(project, settings, strings, ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Changes not found!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(state.project.Undo.Snapshots[1].EntryTitles.front(), "A0");
  EXPECT_EQ(UndoCount(), 1);  // the counters keep their new values
  EXPECT_EQ(RedoCount(), 1);
  EXPECT_TRUE(Enabled(Command::Redo));

  Redo(project, settings, strings, ui);  // Snapshot4 is empty too
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(Current(), "");
}

// A new edit does not touch RedoCount: without an Undo Redo stays off; after
// one it stays on, and Redo turns the ring towards the oldest snapshot.
TEST_F(HistoryTest, RedoAfterNewEdit) {
  Create("A0");
  Edit("A1");
  Edit("A2");
  EXPECT_FALSE(Enabled(Command::Redo));

  Edit("A3");
  Edit("A4");
  Undo(project, settings, strings, ui);
  EXPECT_EQ(Current(), "A3");
  Edit("A5");
  EXPECT_TRUE(Enabled(Command::Redo));
  EXPECT_EQ(RedoCount(), 1);

  Redo(project, settings, strings, ui);
  EXPECT_EQ(Current(), "A0");
  EXPECT_FALSE(Enabled(Command::Redo));
  Undo(project, settings, strings, ui);
  EXPECT_EQ(Current(), "A5");
}

// After the ring turns no item is selected, so the item commands go off;
// other commands keep their state.
TEST_F(HistoryTest, TurningDisablesItemCommands) {
  const Command itemCommands[] = {Command::MoveUp,   Command::MoveDown, Command::MoveRight,
                                  Command::MoveLeft, Command::EditItem, Command::DeleteItem};
  Create("A0");
  Edit("A1");
  for (bool undo : {true, false}) {
    UpdateSelection(project, settings, strings, ui,
                    state.project.Index.Root->Children.front().get());
    EXPECT_TRUE(Enabled(Command::DeleteItem));
    undo ? Undo(project, settings, strings, ui) : Redo(project, settings, strings, ui);
    for (Command c : itemCommands) EXPECT_FALSE(Enabled(c));
    EXPECT_TRUE(Enabled(Command::TransformToSimpleList));
  }
}

}  // namespace
}  // namespace veltrix
