#pragma once

#include "app/AppState.h"
#include "cli/CliContext.h"

namespace veltrix::cli {

// After the folder is opened and classified: ExitDone when some scanned file
// is selected for the index. Otherwise writes why not, naming the folder and
// the types looked for (no file of those types at all, or none chosen by the
// indexing type), and returns ExitError.
int RequireSelectedFiles(CliContext& context, const AppState& state);

}  // namespace veltrix::cli
