#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// What a run reads and changes: the project and settings it writes out, the
// strings and the person it talks to, and the flags it shares with the window
// while events run. The application fills it from its state.
struct IndexingRun {
  Project& project;
  Settings& settings;  // the output names lose their extensions
  const InterfaceStrings& strings;
  Ui* ui;
  const std::string& ProgramFolder;  // Images/ beside the program
  bool& Busy;                        // set while the walk runs
  bool& GenerationStopRequested;     // "Stop Indexing" chosen, not yet confirmed
  std::string& OutputFile;           // the output file last written
};

// How a run finds which entry files are there (the missing ones are left
// out). Both find the same files; they differ in cost and progress.
enum class EntryFileCheck {
  // One check per entry file, which also gives its size: the progress bar
  // moves by bytes, as a window shows it.
  SizeEach,
  // The index tree's kept answers (Project::Index.FileChecks): one listing
  // per folder since the last rebuild, no file-system call per file the tree
  // knows about. The progress bar moves by entries.
  KeptAnswers,
  // The kept answers forgotten first, so one listing per folder taken now
  // answers: the disk as it is at the run, for about what KeptAnswers
  // costs. The progress bar moves by entries.
  FreshListings,
};

struct StartIndexingOptions {
  // The caller has already run PrepareOutputNames and ConfirmOverwrites for
  // the project folder (the command line asks before reading titles), so the
  // run neither strips the names again nor asks again.
  bool OutputChecked = false;
  // With OutputChecked: the files folders ConfirmOverwrites gave up, which
  // the run deletes once its own question (missing files) is answered.
  std::vector<std::string> ReplacedFilesFolders = {};
  EntryFileCheck FileCheck = EntryFileCheck::SizeEach;
  // A check: the run writes and copies nothing and opens nothing. The
  // documents it would save are kept in the result (the index page after
  // its own rebuild), and the entry pages whose rebuild would change them
  // are named.
  bool DryRun = false;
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
  // Parallel to UnsavedFiles: the system's reason, empty when none was given.
  std::vector<std::string> UnsavedReasons;
  // What a completed run wrote: the documents saved, in order, then the files
  // folder (with its trailing separator) when there is one.
  std::vector<std::string> WrittenFiles;
  // Entry pages the rebuild wrote back (the index page's own rebuild aside).
  std::int64_t RebuiltPages = 0;
  // The CloseProgram setting asks the window to close after a completed run.
  bool CloseProgram = false;
  // A dry run: the documents it would save (full paths and bytes, in the
  // order a run saves them) and the entry pages a rebuild would change.
  std::vector<std::string> PreviewFiles;
  std::vector<std::string> PreviewTexts;
  std::vector<std::string> ChangedPages;
};

// The first step of a run: checks the output names (error 061-063 when one
// the output kind needs is empty, or is no plain name in the project folder:
// it holds a separator or is ".."; false then) and strips the extension of
// all three names for good.
bool PrepareOutputNames(const IndexingRun& state);

// The overwrite questions for the output files the kind writes into
// `folder` (the project folder, ending in the separator): false when one was
// answered No. Nothing is deleted here: on Yes the files folder of a
// replaced index page or frameset is added to `replacedFilesFolders`, for
// the run to delete once every question and check has passed.
bool ConfirmOverwrites(const IndexingRun& state, const std::string& folder,
                       std::vector<std::string>& replacedFilesFolders);

// "Start Indexing": writes the index out in the chosen output kind, in named
// steps: output names, overwrite questions, plan (set-aside index page, entry
// files, missing-files question), walk, save, pictures, the index page's own
// rebuild, finish.
//  - Checks the output names (error 061-063 when one the kind needs is
//    empty or no plain name) and strips the extension of all three names
//    for good.
//  - Asks before replacing an existing index page, frameset or HHC (No ends
//    the run with nothing written); a replaced index page loses its files
//    folder, but only once every question has been answered Yes. With
//    navigation links on, an index page listed among the entries is set
//    aside for the run and put back where it was afterwards.
//  - Asks whether to go on when some entry files are missing; missing files
//    (and entries inside a files folder about to go) are left out of
//    everything. An entry file the system cannot reach (a
//    name too long, a folder without search permission) is left out too and
//    named with the system's reason among the failures at the end.
//  - Walks the entries in the generating state with Busy set (the command table then shows the
//    generating state), rebuilding each page and building the index page and
//    HHC in memory; after each entry it runs pending events and, when
//    GenerationStopRequested is set, asks to confirm the stop (strings
//    064-066). A confirmed stop saves nothing.
//  - Saves the documents atomically, copies the pictures, rebuilds the index
//    page it wrote, sets OutputFile, names it in status panel 0 ("File
//    Path:" and the path) and, when AutoBrowse is on, hands it to
//    Ui::OpenOutput (the window shows it; the command line does nothing);
//    a browser that would not open gives "File with filename "$" cannot be
//    loaded!" (error) with the output's path.
StartIndexingResult StartIndexing(const IndexingRun& state,
                                  const StartIndexingOptions& options = {});

}  // namespace veltrix
