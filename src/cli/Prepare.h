#pragma once

#include <string>

#include "app/AppState.h"
#include "cli/CliContext.h"

namespace veltrix::cli {

// Sets up `state` for a command: the program folder, the settings
// (--settings, --set, --titles, --caption), then in this order the output
// kind, the type boxes and the indexing type. Returns ExitDone or the exit
// code to stop with (a message has then been written).
int PrepareState(CliContext& context, AppState& state);

// Opens the command's folder argument (made absolute and normalised) as the
// project folder and applies --select. Returns ExitDone or the exit code.
int OpenFolderArgument(CliContext& context, AppState& state);

}  // namespace veltrix::cli
