#pragma once

#include "app/AppState.h"
#include "project/CommandTable.h"

// The command table fed from the application state.
namespace veltrix {

// The phase the state is in: generating while Busy with the index tree
// enabled; index open while the index tree is enabled; folder open while
// the folder tree has a root; otherwise no folder.
WindowPhase PhaseOf(const AppState& state);

// The inputs of the command table as the state holds them.
CommandInputs CommandInputsOf(const AppState& state);

// Sets state.commands from the table and bumps Revisions.Commands when any
// command changed. The window calls it after each core call and while
// events run; the operations here call it after they change a phase or flag.
void RefreshCommands(AppState& state);

}  // namespace veltrix
