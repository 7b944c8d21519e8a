#include <ostream>
#include <string>

#include "app/AppState.h"
#include "app/IndexingCommands.h"
#include "base/Text.h"
#include "cli/CliContext.h"
#include "cli/Prepare.h"
#include "cli/SelectedFiles.h"
#include "generate/IndexBuilder.h"
#include "generate/Masks.h"
#include "generate/StartIndexing.h"
#include "platform/Files.h"
#include "platform/FolderPath.h"
#include "project/OutputNames.h"

namespace veltrix::cli {
namespace {

// The file a completed run wrote that the person will want: the index page
// or frameset, or the HHC when that is the only output.
std::string WrittenOutput(const AppState& state) {
  if (!state.OutputFile.empty()) return state.OutputFile;
  return state.project.ProjectFolder + OutputNames(state.settings, state.project.Output).Hhc;
}

// "wrote toc.html, toc_files/ in FOLDER; rebuilt N pages": the written paths
// relative to the project folder.
std::string Summary(const AppState& state, const StartIndexingResult& result) {
  const std::string& folder = state.project.ProjectFolder;
  std::string line = "veltrix-cli: wrote ";
  for (std::size_t i = 0; i < result.WrittenFiles.size(); ++i) {
    const std::string& path = result.WrittenFiles[i];
    if (i > 0) line += ", ";
    line += StartsWith(path, folder) ? path.substr(folder.size()) : path;
  }
  line += " in " + folder + "; rebuilt " + std::to_string(result.RebuiltPages) +
          (result.RebuiltPages == 1 ? " page" : " pages");
  return line;
}

// The run takes the index tree's kept answers for its entry files: the scan
// or the load has just looked at them.
int Generate(CliContext& context, AppState& state, const StartIndexingOptions& options) {
  if (context.options.chm && !IsHhcKind(state.project.Output)) {
    context.err << "veltrix-cli: --chm compiles an HHC output; add --output hhc or hhc+page\n"
                << "Run 'veltrix-cli --help' for usage.\n";
    return ExitUsage;
  }
  // The window finds its pictures beside itself; here a wrong --program-folder
  // would silently give an index page with missing pictures.
  const bool needsPictures = state.settings.UseImage || state.settings.AddGraphicalLinks;
  if (needsPictures && !context.options.quiet && !DirectoryExists(state.ProgramFolder + "Images")) {
    context.err << "veltrix-cli: warning: no pictures in " << state.ProgramFolder
                << "Images; the output will show none\n";
  }
  const StartIndexingResult result = StartIndexing(state, options);
  switch (result.Outcome) {
    case IndexingOutcome::NotStarted:
      return ExitError;
    case IndexingOutcome::Declined:
      return context.ui.AnsweredNo() ? ExitAnsweredNo : ExitError;
    case IndexingOutcome::Stopped:
      context.err << "veltrix-cli: indexing was stopped; nothing was saved\n";
      return ExitError;
    case IndexingOutcome::Done:
      break;
  }
  // Each file that could not be saved was named with the system's reason.
  if (!result.UnsavedFiles.empty()) {
    return ExitError;
  }
  if (!context.options.quiet) {
    context.err << Summary(state, result) << '\n';
    context.out << WrittenOutput(state) << '\n';
  }
  // Pages or pictures that could not be written were named on stderr.
  return context.ui.ReportedError() ? ExitError : ExitDone;
}

// The overwrite questions for the project folder, asked once the scan and
// the selection have passed their checks (a run that cannot go ahead asks
// nothing) and before the title reading, so a No costs little. Nothing is
// deleted here: the run deletes `replaced` once every question is answered.
int AskBeforeTheWork(CliContext& context, AppState& state, std::vector<std::string>& replaced) {
  if (!ConfirmOverwrites(IndexingRunOf(state), state.project.ProjectFolder, replaced)) {
    return context.ui.AnsweredNo() ? ExitAnsweredNo : ExitError;
  }
  return ExitDone;
}

}  // namespace

int RunGenerate(CliContext& context) {
  AppState state(context.ui);
  if (const int code = PrepareState(context, state); code != ExitDone) return code;
  const std::string& source = context.options.argument;

  if (IsProjectFileSource(source)) {
    if (const int code = LoadProjectArgument(context, state, source); code != ExitDone) return code;
    return Generate(context, state, {.FileCheck = EntryFileCheck::KeptAnswers});
  }
  if (FileExists(source)) {
    context.err << "veltrix-cli: " << source
                << " is a file; generate takes a folder or a .vtx project file\n";
    return ExitError;
  }
  if (!PrepareOutputNames(IndexingRunOf(state))) return ExitError;
  if (const int code = OpenFolderArgument(context, state); code != ExitDone) return code;
  if (const int code = RequireSelectedFiles(context, state); code != ExitDone) return code;
  std::vector<std::string> replaced;
  if (const int code = AskBeforeTheWork(context, state, replaced); code != ExitDone) return code;

  CreateIndexingProject(state);
  if (!state.project.IndexExists || state.project.Entries.empty()) {
    if (!context.ui.ReportedError()) {
      context.err << "veltrix-cli: no file to index in " << state.project.ProjectFolder << '\n';
    }
    return ExitError;
  }
  return Generate(context, state,
                  {.OutputChecked = true,
                   .ReplacedFilesFolders = std::move(replaced),
                   .FileCheck = EntryFileCheck::KeptAnswers});
}

}  // namespace veltrix::cli
