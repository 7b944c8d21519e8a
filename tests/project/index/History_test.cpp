#include "project/index/History.h"

#include <array>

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
  EXPECT_EQ(state.project.Undo.Snapshots[1].Titles[0], "A0");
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

// Large lists edited in place, as the commands change them, turn the ring
// exactly as plain copies of the lists would (the ring as the history's
// contract describes it), although the snapshots share their storage.
TEST_F(HistoryTest, SharedSnapshotsTurnLikePlainCopies) {
  EntryLists start;
  for (int i = 0; i < 3000; ++i) {
    start.push_back("0f" + std::to_string(i / 100) + "\\t" + std::to_string(i),
                    "f\\p" + std::to_string(i) + ".htm", std::to_string(8 + i % 30));
  }
  state.project.Entries = start;
  EnterIndexPhase(project, settings, strings, ui);
  EntryLists& lists = state.project.Entries;

  // The plain ring: Snapshot1 first, an empty state never kept.
  std::array<EntryLists, 4> ring;
  const auto push = [&] {
    PushHistory(project);
    for (std::size_t i = 3; i >= 1; --i) ring[i] = ring[i - 1];
    ring[0] = lists.EntryTitles.empty() ? EntryLists{} : lists;
  };
  const auto turn = [&](bool undo) {
    const std::size_t next = undo ? 0 : 3;
    EntryLists current = lists;
    undo ? Undo(project, settings, strings, ui) : Redo(project, settings, strings, ui);
    if (ring[next].EntryTitles.empty()) {
      EXPECT_EQ(lists, current);  // "Changes not found!", nothing turns
      return;
    }
    EXPECT_EQ(lists, ring[next]);
    if (undo) {
      for (std::size_t i = 0; i < 3; ++i) ring[i] = ring[i + 1];
      ring[3] = current;
    } else {
      for (std::size_t i = 3; i >= 1; --i) ring[i] = ring[i - 1];
      ring[0] = current;
    }
  };
  const auto edit = [&](int kind, std::size_t at) {
    push();
    at %= lists.size() + 1;
    switch (kind) {
      case 0:  // a rename
        if (at < lists.size()) {
          lists.EntryTitles.set(at, std::string(lists.EntryTitles[at]) + " renamed");
        }
        break;
      case 1:  // a delete of a run
        for (auto* list : {&lists.EntryTitles, &lists.EntryPaths, &lists.EntryImages}) {
          list->erase(at, 150);
        }
        break;
      case 2:  // entries moved to the end
        for (std::size_t i = 0; i < 5 && at < lists.size(); ++i) {
          for (auto* list : {&lists.EntryTitles, &lists.EntryPaths, &lists.EntryImages}) {
            const std::string moved((*list)[at]);
            list->erase(at);
            list->push_back(moved);
          }
        }
        break;
      default:  // a new picture
        if (at < lists.size()) lists.EntryImages.set(at, "9");
        break;
    }
  };
  // Edits, turns both ways, edits after a turn, an emptied index.
  for (int step = 0; step < 12; ++step) edit(step % 4, static_cast<std::size_t>(step) * 397);
  for (int step = 0; step < 7; ++step) turn(true);
  edit(1, 2000);
  for (int step = 0; step < 3; ++step) turn(false);
  edit(2, 5);
  push();
  lists.clear();
  for (int step = 0; step < 6; ++step) turn(step % 3 != 0);
}

// A history step stores what it shares with the state before it once: the
// first one the paths the tree's dimming keeps, the next ones all but the
// stretch the edit changed.
TEST_F(HistoryTest, SnapshotsShareWhatTheyHaveInCommon) {
  for (int i = 0; i < 5000; ++i) {
    state.project.Entries.push_back("t" + std::to_string(i), "p" + std::to_string(i) + ".htm",
                                    "12");
  }
  EnterIndexPhase(project, settings, strings, ui);
  const auto& snapshots = state.project.Undo.Snapshots;
  const auto chunks = [](const SharedStringList& list) { return list.SharedChunks(list); };
  PushHistory(project);
  const SharedStringList& dimming = state.project.Index.Dimming.Paths;
  EXPECT_EQ(snapshots[0].Paths.SharedChunks(dimming), chunks(dimming));
  TextColumn& titles = state.project.Entries.EntryTitles;
  titles.set(2500, std::string(titles[2500]) + " renamed");
  PushHistory(project);
  EXPECT_EQ(snapshots[0].Titles.SharedChunks(snapshots[1].Titles), chunks(snapshots[1].Titles) - 1);
  EXPECT_EQ(snapshots[0].Paths.SharedChunks(snapshots[1].Paths), chunks(snapshots[1].Paths));
  EXPECT_EQ(snapshots[0].Lists(), state.project.Entries);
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
