#pragma once

#include "app/AppState.h"

// Moving the project into and out of the index phase.
namespace veltrix {

// Empties all fifteen entry lists: the three current ones and the three of
// each of the four snapshots. The counters stay.
void EmptyEntryLists(AppState& state);

// The index tree of the selection phase: only a bold, childless root with
// RootCaption and its closed picture; the tree is disabled.
void ShowLoneRoot(AppState& state);

// Enters the index phase once the current lists are filled (index created or
// project loaded): resets UndoCount and RedoCount to 0 and disables Undo and
// Redo, empties ScannedFiles (whose files the dimming then takes as existing:
// callers whose ScannedFiles do not belong to ProjectFolder empty it first),
// the folder tree and the file list (their revisions move), enables the index
// tree, rebuilds and expands it, and shows "File Path:" in status panel 0.
// IndexExists is the caller's to set.
void EnterIndexPhase(AppState& state);

}  // namespace veltrix
