#include "project/index/History.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"

namespace veltrix {

namespace {

constexpr std::int64_t kRingSteps = 5;

bool HoldsTitles(const EntryLists& lists) { return !lists.EntryTitles.empty(); }

// `target` becomes a copy of `source`, its strings assigned in place so that
// their storage serves again where it is large enough.
void CopyReusing(EntryLists& target, const EntryLists& source) {
  const auto copy = [](std::vector<std::string>& to, const std::vector<std::string>& from) {
    if (to.size() > from.size()) to.resize(from.size());
    for (std::size_t i = 0; i < to.size(); ++i) to[i] = from[i];
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(to.size()), from.end());
  };
  copy(target.EntryTitles, source.EntryTitles);
  copy(target.EntryPaths, source.EntryPaths);
  copy(target.EntryImages, source.EntryImages);
}

// After the ring turns no item is selected, so the item commands go off.
void RebuildAfterTurn(AppState& state) {
  RebuildIndexTree(state);
  ExpandFrom(state, state.project.Index.Root.get());
  DisableItemCommands(state);
}

// Counts one step taken on `own` (disabling `ownCommand` at 0) and one step
// made available on `other` (enabling `otherCommand` when it was 0).
void CountStep(AppState& state, std::int64_t& own, Command ownCommand, std::int64_t& other,
               Command otherCommand) {
  ++state.project.Revisions.Commands;
  own = std::min(own, kRingSteps);
  if (--own == 0) state.commands.Enable(ownCommand, false);
  if (other == 0) state.commands.Enable(otherCommand, true);
  other = std::min(other + 1, kRingSteps);
}

}  // namespace

void PushHistory(AppState& state) {
  // The lists are about to change: the dimming of the tree built from them
  // is settled first, while each topic still matches its entry.
  ResolveDimming(state.project);
  History& history = state.project.Undo;
  auto& snapshots = history.Snapshots;
  if (++history.UndoCount == 1) {
    state.commands.Enable(Command::Undo, true);
    ++state.project.Revisions.Commands;
  }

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
  if (HoldsTitles(state.project.Entries)) {
    CopyReusing(spare, state.project.Entries);
    snapshots[0] = std::move(spare);
  }
}

void Undo(AppState& state) {
  History& history = state.project.Undo;
  CountStep(state, history.UndoCount, Command::Undo, history.RedoCount, Command::Redo);
  auto& snapshots = history.Snapshots;
  if (!HoldsTitles(snapshots[0])) {
    state.ui->ShowMessage(state.strings[69], MessageIcon::Warning);
    return;
  }
  // current <- Snapshot1 <- Snapshot2 <- Snapshot3 <- Snapshot4 <- current
  EntryLists& current = state.project.Entries;
  std::swap(current, snapshots[0]);
  for (std::size_t i = 0; i + 1 < snapshots.size(); ++i) std::swap(snapshots[i], snapshots[i + 1]);
  RebuildAfterTurn(state);
}

void Redo(AppState& state) {
  History& history = state.project.Undo;
  CountStep(state, history.RedoCount, Command::Redo, history.UndoCount, Command::Undo);
  auto& snapshots = history.Snapshots;
  if (!HoldsTitles(snapshots[3])) {
    state.ui->ShowMessage(state.strings[69], MessageIcon::Warning);
    return;
  }
  // current -> Snapshot4 -> Snapshot3 -> Snapshot2 -> Snapshot1 -> current
  EntryLists& current = state.project.Entries;
  std::swap(current, snapshots[3]);
  for (std::size_t i = 3; i >= 1; --i) std::swap(snapshots[i], snapshots[i - 1]);
  RebuildAfterTurn(state);
}

}  // namespace veltrix
