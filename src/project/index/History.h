#pragma once

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

// The undo history: the current entry lists and four snapshots form a ring of
// five states that Undo turns one way and Redo the other. UndoCount and
// RedoCount (at most 5 after an Undo or Redo) decide whether the commands are
// enabled; the menu item and the toolbar button follow together.
namespace veltrix {

// Called by every editing command before it changes the lists: counts one
// more undo step (enabling Undo at 1), shifts the snapshots one older (the
// oldest falls off) and keeps the current lists as Snapshot1 unless they are
// empty. RedoCount is left as it is.
void PushHistory(Project& project);

// One step back: updates the counters and Undo/Redo; when Snapshot1 is empty
// it warns "Changes not found!" and changes nothing else. Otherwise the ring
// turns towards the newest snapshot, the tree is rebuilt and expanded, and the
// item commands are disabled (no item is selected).
void Undo(Project& project, const Settings& settings, const InterfaceStrings& strings, Ui& ui);

// The mirror of Undo: the ring turns towards the oldest snapshot (Snapshot4).
void Redo(Project& project, const Settings& settings, const InterfaceStrings& strings, Ui& ui);

}  // namespace veltrix
