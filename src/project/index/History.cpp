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

// `target` becomes a copy of `source`: the lists share their stored texts,
// so the copy costs a view per entry.
void CopyReusing(EntryLists& target, const EntryLists& source) { target = source; }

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
  // The lists are about to change: the dimming of the tree built from them
  // is settled first, while each topic still matches its entry.
  ResolveDimming(project);
  History& history = project.Undo;
  auto& snapshots = history.Snapshots;
  if (++history.UndoCount == 1) ++project.Revisions.Commands;

  // The oldest snapshot falls off; its strings are kept as storage for the
  // copy of the current lists, so a large index is copied without an
  // allocation per entry once the ring is full.
  EntryLists spare;
  if (HoldsTitles(snapshots[3])) spare = std::move(snapshots[3]);
  snapshots[3].clear();
  // Shift each held snapshot one older; an empty one leaves a gap that moves
  // along with the others.
  for (std::size_t older = 3; older >= 1; --older) {
    EntryLists& newer = snapshots[older - 1];
    if (HoldsTitles(newer)) {
      snapshots[older] = std::move(newer);
      newer.clear();
    }
  }
  if (HoldsTitles(project.Entries)) {
    CopyReusing(spare, project.Entries);
    snapshots[0] = std::move(spare);
  }
}

void Undo(Project& project, const Settings& settings, const InterfaceStrings& strings, Ui& ui) {
  History& history = project.Undo;
  CountStep(project, history.UndoCount, history.RedoCount);
  auto& snapshots = history.Snapshots;
  if (!HoldsTitles(snapshots[0])) {
    ui.ShowMessage(strings[Slot::ChangesNotFound], MessageIcon::Warning);
    return;
  }
  // current <- Snapshot1 <- Snapshot2 <- Snapshot3 <- Snapshot4 <- current
  EntryLists& current = project.Entries;
  std::swap(current, snapshots[0]);
  for (std::size_t i = 0; i + 1 < snapshots.size(); ++i) std::swap(snapshots[i], snapshots[i + 1]);
  RebuildAfterTurn(project, settings);
}

void Redo(Project& project, const Settings& settings, const InterfaceStrings& strings, Ui& ui) {
  History& history = project.Undo;
  CountStep(project, history.RedoCount, history.UndoCount);
  auto& snapshots = history.Snapshots;
  if (!HoldsTitles(snapshots[3])) {
    ui.ShowMessage(strings[Slot::ChangesNotFound], MessageIcon::Warning);
    return;
  }
  // current -> Snapshot4 -> Snapshot3 -> Snapshot2 -> Snapshot1 -> current
  EntryLists& current = project.Entries;
  std::swap(current, snapshots[3]);
  for (std::size_t i = 3; i >= 1; --i) std::swap(snapshots[i], snapshots[i - 1]);
  RebuildAfterTurn(project, settings);
}

}  // namespace veltrix
