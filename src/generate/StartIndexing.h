#pragma once

#include <string>
#include <vector>

#include "app/AppState.h"

namespace veltrix {

struct StartIndexingOptions {
  // Open the output in the default browser when AutoBrowse is on. The
  // command line passes false: it never opens a browser.
  bool MayOpenOutput = true;
};

enum class IndexingOutcome {
  NotStarted,  // Busy, or a file name missing (an error was shown)
  Declined,    // an overwrite or missing-files question was answered No
  Stopped,     // the person confirmed a stop; nothing was saved
  Done,        // the walk completed and the output was saved (see UnsavedFiles)
};

struct StartIndexingResult {
  IndexingOutcome Outcome = IndexingOutcome::NotStarted;
  // Output files that could not be saved ("This file cannot be saved!" was
  // shown for each); the run went on with the others.
  std::vector<std::string> UnsavedFiles;
  // The CloseProgram setting asks the window to close after a completed run.
  bool CloseProgram = false;
};

// "Start Indexing": writes the index out in the chosen output kind.
//  - Checks the output names (error 061-063 when one the kind needs is
//    empty) and strips the extension of all three names for good.
//  - Asks before replacing an existing index page, frameset or HHC (No ends
//    the run with nothing written); a replaced index page loses its files
//    folder. With navigation links on, an index page listed among the entries
//    is set aside for the run and put back where it was afterwards.
//  - Asks whether to go on when some entry files are missing; missing files
//    are left out of everything.
//  - Walks the entries in the generating state (commands disabled, Stop
//    enabled, Busy set), rebuilding each page and building the index page and
//    HHC in memory; after each entry it runs pending events and, when
//    GenerationStopRequested is set, asks to confirm the stop (strings
//    064-066). A confirmed stop saves nothing.
//  - Saves the documents atomically, copies the pictures, rebuilds the index
//    page it wrote, sets OutputFile and shows it through Ui::OpenOutput
//    when AutoBrowse is on.
StartIndexingResult StartIndexing(AppState& state, const StartIndexingOptions& options = {});

// A file name setting without its extension (from its last dot).
std::string WithoutExtension(const std::string& name);

}  // namespace veltrix
