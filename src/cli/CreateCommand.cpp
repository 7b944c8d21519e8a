#include <filesystem>
#include <ostream>

#include "app/IndexingCommands.h"
#include "cli/CliContext.h"
#include "cli/Prepare.h"
#include "cli/SelectedFiles.h"
#include "generate/IndexBuilder.h"
#include "projectfile/ProjectFileWriter.h"

namespace veltrix::cli {

// Opens FOLDER, creates the indexing project from the selected files and
// saves it as the project file named by -o (relative to the current folder).
int RunCreate(CliContext& context) {
  AppState state(context.ui);
  if (const int code = PrepareState(context, state); code != ExitDone) return code;
  if (const int code = OpenFolderArgument(context, state); code != ExitDone) return code;
  if (const int code = RequireSelectedFiles(context, state); code != ExitDone) return code;

  // Only the lists are saved: no index tree is built for them.
  // Without an index the reason has been shown.
  if (!CreateIndexEntries(state)) return ExitError;

  std::error_code error;
  const std::string requested = context.options.outputFile.value_or("");
  std::filesystem::path target = std::filesystem::absolute(requested, error);
  if (error) target = requested;
  if (!SaveProjectFile(state.project, target.string(), error)) {
    context.err << "veltrix-cli: cannot write " << target.string();
    if (error) context.err << ": " << error.message();
    context.err << '\n';
    return ExitError;
  }
  return ExitDone;
}

}  // namespace veltrix::cli
