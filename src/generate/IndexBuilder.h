#pragma once

#include "app/AppState.h"

namespace veltrix {

// "Create Indexing Project": turns the files whose state code is "1" into
// index entries and enters the index phase. Does nothing while Busy.
//
// The selected paths are put in natural order (page2 before page10 in the
// same folder, scan order otherwise). Each entry gets its relative path, its
// title (the path itself, or with UseName off and a page by PageMask its
// page title), folder digits from ImageFolders, a "-1", "-2", ... suffix
// when the title is taken already, and picture ImageTopics + 8.
//
// Events run every 21 files of the ordering pass; StopRequested found set
// there discards the project (lists emptied, IndexExists and StopRequested
// off, indexing type back to OnlySelected, HTML box checked, commands in
// their no-project states) and leaves ScannedFiles and the views alone.
// With no file selected it shows string 53 with the error icon and changes
// nothing else.
void CreateIndexingProject(AppState& state);

// Command and control states once an index was created or loaded.
void EnableForIndexPhase(AppState& state);

// Command states after index creation was stopped.
void EnableForStoppedCreation(AppState& state);

}  // namespace veltrix
