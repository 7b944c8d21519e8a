#pragma once

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

// Moving the project into and out of the index phase.
namespace veltrix {

// Empties all fifteen entry lists: the three current ones and the three of
// each of the four snapshots. The counters stay.
void EmptyEntryLists(Project& project);

// The index tree of the selection phase: only a bold, childless root with
// RootCaption and its closed picture; the tree is disabled.
void ShowLoneRoot(Project& project, const Settings& settings);

// Enters the index phase once the current lists are filled (index created or
// project loaded): resets UndoCount and RedoCount to 0 (Undo and Redo go
// off), empties ScannedFiles, the folder tree and the file list (their revisions move), enables the
// index tree, rebuilds and expands it, and shows "File Path:" in status panel 0. IndexExists is the
// caller's to set.
void EnterIndexPhase(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui);

// The option controls of the index phase: the type boxes, the Filter button
// and the indexing and output radio buttons are disabled; Revisions.Options
// moves, so the views grey them at once.
void DisableOptionControls(Project& project, ControlStates& controls);

}  // namespace veltrix
