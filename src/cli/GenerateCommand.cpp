#include <ostream>
#include <string>

#include "app/AppState.h"
#include "cli/CliContext.h"
#include "cli/Prepare.h"
#include "generate/IndexBuilder.h"
#include "generate/Masks.h"
#include "generate/StartIndexing.h"
#include "platform/Files.h"
#include "project/Text.h"
#include "projectfile/ProjectFileReader.h"

namespace veltrix::cli {
namespace {

// A SOURCE that is not a folder and ends in ".vtx" names a project file.
bool IsProjectFileSource(const std::string& source) {
  return !DirectoryExists(source) && EqualsNoCase(PathExtension(source), ".vtx");
}

// The file a completed run wrote that the person will want: the index page
// or frameset, or the HHC when that is the only output.
std::string WrittenOutput(const AppState& state) {
  if (!state.OutputFile.empty()) return state.OutputFile;
  return state.project.ProjectFolder + state.settings.HhcFileName + ".hhc";
}

int Generate(CliContext& context, AppState& state) {
  // The window finds its pictures beside itself; here a wrong --program-folder
  // would silently give an index page with missing pictures.
  const bool needsPictures = state.settings.UseImage || state.settings.AddGraphicalLinks;
  if (needsPictures && !context.options.quiet && !DirectoryExists(state.ProgramFolder + "Images")) {
    context.err << "veltrix-cli: warning: no pictures in " << state.ProgramFolder
                << "Images; the output will show none\n";
  }
  const StartIndexingResult result =
      StartIndexing(state, StartIndexingOptions{.MayOpenOutput = false});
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
  if (!result.UnsavedFiles.empty()) {
    for (const std::string& path : result.UnsavedFiles) {
      context.err << "veltrix-cli: cannot write " << path << '\n';
    }
    return ExitError;
  }
  if (!context.options.quiet) context.out << WrittenOutput(state) << '\n';
  // Pages or pictures that could not be written were named on stderr.
  return context.ui.ReportedError() ? ExitError : ExitDone;
}

}  // namespace

int RunGenerate(CliContext& context) {
  AppState state(context.ui);
  if (const int code = PrepareState(context, state); code != ExitDone) return code;

  if (IsProjectFileSource(context.options.argument)) {
    // --output on a project file changes the output kind only.
    const OutputKind chosen = state.project.Output;
    if (!LoadProject(state, context.options.argument)) return ExitError;
    if (context.options.output) state.project.Output = chosen;
    if (context.options.caption) state.project.RootCaption = *context.options.caption;
    return Generate(context, state);
  }
  if (const int code = OpenFolderArgument(context, state); code != ExitDone) return code;

  CreateIndexingProject(state);
  if (!state.project.IndexExists || state.project.Entries.empty()) {
    if (!context.ui.ReportedError()) {
      context.err << "veltrix-cli: no file to index in " << state.project.ProjectFolder << '\n';
    }
    return ExitError;
  }
  return Generate(context, state);
}

}  // namespace veltrix::cli
