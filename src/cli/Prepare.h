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

// A SOURCE that is not a folder and ends in ".vtx" names a project file.
bool IsProjectFileSource(const std::string& source);

// Loads the project file `source` into `state`, keeping the root caption (the
// language's, or --caption) and, with --output, the chosen output kind: on a
// project file --output changes the kind only. Returns ExitDone or ExitError
// (a message has then been shown).
int LoadProjectArgument(CliContext& context, AppState& state, const std::string& source);

}  // namespace veltrix::cli
