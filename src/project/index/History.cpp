#include "project/index/History.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "i18n/StringSlots.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"

namespace veltrix {

namespace {

constexpr std::int64_t RingSteps = 5;

bool HoldsTitles(const EntryLists& lists) { return !lists.EntryTitles.empty(); }

// A snapshot of the current lists, sharing storage with `like` (a state one
// edit away) where they agree; without it, the paths share what the tree's
// dimming keeps of them.
EntrySnapshot Snapshot(const Project& project, const EntrySnapshot& like) {
  if (!like.empty()) return EntrySnapshot::Of(project.Entries, &like);
  const SharedStringList& dimming = project.Index.Dimming.Paths;
  return EntrySnapshot::Of(project.Entries, nullptr, dimming.empty() ? nullptr : &dimming);
}

// After the ring turns no item is selected, so the item commands go off.
void RebuildAfterTurn(Project& project, const Settings& settings) {
  RebuildIndexTree(project, settings);
  ExpandFrom(project, settings, project.Index.Root.get());
  DisableItemCommands(project);
}

// Counts one step taken on `own` and one step made available on `other`;
// the command table reads the counts.
void CountStep(Project& project, std::int64_t& own, std::int64_t& other) {
  ++project.Revisions.Commands;
  own = std::min(own, RingSteps);
  --own;
  other = std::min(other + 1, RingSteps);
}

}  // namespace

void PushHistory(Project& project) {
  History& history = project.Undo;
  auto& snapshots = history.Snapshots;
  if (++history.UndoCount == 1) ++project.Revisions.Commands;

  // The oldest snapshot falls off and each other one moves one older; an
  // empty one leaves a gap that moves along with the others.
  for (std::size_t older = 3; older >= 1; --older) {
    snapshots[older] = std::move(snapshots[older - 1]);
  }
  // The newest held state before this one differs from the current lists by
  // the last edit alone: most of the new snapshot is shared with it.
  EntrySnapshot current;
  if (HoldsTitles(project.Entries)) current = Snapshot(project, snapshots[1]);
  snapshots[0] = std::move(current);
}

void Undo(Project& project, const Settings& settings, const InterfaceStrings& strings, Ui& ui) {
  History& history = project.Undo;
  CountStep(project, history.UndoCount, history.RedoCount);
  auto& snapshots = history.Snapshots;
  if (snapshots[0].empty()) {
    ui.ShowMessage(strings[Slot::ChangesNotFound], MessageIcon::Warning);
    return;
  }
  // current <- Snapshot1 <- Snapshot2 <- Snapshot3 <- Snapshot4 <- current
  EntrySnapshot current = Snapshot(project, snapshots[0]);
  snapshots[0].AssignTo(project.Entries);
  for (std::size_t i = 0; i + 1 < snapshots.size(); ++i) snapshots[i] = std::move(snapshots[i + 1]);
  snapshots[3] = std::move(current);
  RebuildAfterTurn(project, settings);
}

void Redo(Project& project, const Settings& settings, const InterfaceStrings& strings, Ui& ui) {
  History& history = project.Undo;
  CountStep(project, history.RedoCount, history.UndoCount);
  auto& snapshots = history.Snapshots;
  if (snapshots[3].empty()) {
    ui.ShowMessage(strings[Slot::ChangesNotFound], MessageIcon::Warning);
    return;
  }
  // current -> Snapshot4 -> Snapshot3 -> Snapshot2 -> Snapshot1 -> current
  EntrySnapshot current = Snapshot(project, snapshots[3]);
  snapshots[3].AssignTo(project.Entries);
  for (std::size_t i = 3; i >= 1; --i) snapshots[i] = std::move(snapshots[i - 1]);
  snapshots[0] = std::move(current);
  RebuildAfterTurn(project, settings);
}

}  // namespace veltrix
