#pragma once

#include "app/AppState.h"
#include "generate/IndexBuilder.h"
#include "generate/StartIndexing.h"

// The index commands as the window and the command line run them: Busy
// guards and marks the run, and the command table follows at the end.
namespace veltrix {

// The parts of `state` a generation run reads and changes.
IndexingRun IndexingRunOf(AppState& state);

// "Create Indexing Project" (see the core operation): nothing while Busy;
// Busy while it runs; the commands refreshed afterwards.
void CreateIndexingProject(AppState& state);

// The entry lists alone (CreateIndexEntries), for a caller that saves them
// without showing an index: nothing (false) while Busy; Busy while it runs.
bool CreateIndexEntries(AppState& state);

// "Start Indexing" (see the core operation) on the application state; the
// commands refreshed afterwards.
StartIndexingResult StartIndexing(AppState& state, const StartIndexingOptions& options = {});

// How the window's run checks the entry files: by size when it rebuilds
// pages, whose bytes set the pace the progress bar then follows; else by
// one fresh listing per folder, where every entry costs about the same and
// a check per file would be a good part of the run.
EntryFileCheck WindowFileCheck(const AppState& state);

}  // namespace veltrix
