/*
 * Wraps the core indexing operations for the application state. The two create operations set and
 * clear Busy around their run. StartIndexing hands Busy, the stop flag and OutputFile to the core
 * run through IndexingRunOf, then refreshes the command table.
 */
#include "app/IndexingCommands.h"

#include "app/CommandRefresh.h"
#include "app/StatusBar.h"

namespace veltrix {

IndexingRun IndexingRunOf(AppState& state) {
  return IndexingRun{state.project,
                     state.settings,
                     state.strings,
                     state.ui,
                     state.ProgramFolder,
                     state.Busy,
                     state.GenerationStopRequested,
                     state.OutputFile};
}

void CreateIndexingProject(AppState& state) {
  if (state.Busy) return;
  state.Busy = true;
  CreateIndexingProject(state.project, state.settings, state.strings, *state.ui, state.controls);
  state.Busy = false;
  RefreshCommands(state);
}

bool CreateIndexEntries(AppState& state) {
  if (state.Busy) return false;
  state.Busy = true;
  const bool made = CreateIndexEntries(state.project, state.settings, state.strings, *state.ui);
  state.Busy = false;
  // Unlike the other two operations, no RefreshCommands follows.
  return made;
}

StartIndexingResult StartIndexing(AppState& state, const StartIndexingOptions& options) {
  StartIndexingResult result = StartIndexing(IndexingRunOf(state), options);
  RefreshCommands(state);
  return result;
}

EntryFileCheck WindowFileCheck(const AppState& state) {
  // The size check is chosen exactly when the settings and the output kind want the processing
  // indicator.
  return ProcessingIndicatorWanted(state.settings, state.project.Output)
             ? EntryFileCheck::SizeEach
             : EntryFileCheck::FreshListings;
}

}  // namespace veltrix
