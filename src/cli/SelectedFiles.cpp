/*
 * Checks, once a folder has been scanned and classified, that at least one file is selected for
 * the index, and otherwise explains on stderr why none is. Each ScannedFiles element begins with a
 * state-code character; the check counts the Selected and Eligible codes, and IndexingHint turns
 * the indexing type into the reason eligible files went unchosen.
 */
#include "cli/SelectedFiles.h"

#include <algorithm>
#include <ostream>

#include "project/StateCodes.h"

namespace veltrix::cli {
namespace {

// Why the indexing type chose none of the eligible files.
const char* IndexingHint(IndexingType type) {
  switch (type) {
    case IndexingType::OnlySelected:
      return "--indexing selected takes only the files named by --select";
    case IndexingType::AllInSelectedFolder:
      return "--indexing folder takes only the files directly in the folder";
    case IndexingType::AllWithoutFiles:
      return "--indexing no-files leaves out the files in \"*_files\" folders";
    case IndexingType::All:
      break;
  }
  return "--indexing all takes every file of the types";
}

}  // namespace

int RequireSelectedFiles(CliContext& context, const AppState& state) {
  const Project& project = state.project;
  const auto& files = project.ScannedFiles;
  // Counts by the first character alone, the state code that starts each scanned element.
  const auto withCode = [&files](char code) {
    return std::count_if(files.begin(), files.end(),
                         [code](const std::string& element) { return element[0] == code; });
  };
  if (withCode(StateCode::Selected) > 0) return ExitDone;
  const auto eligible = withCode(StateCode::Eligible);
  context.err << "veltrix-cli: ";
  // No eligible file means nothing of the types exists at all, so the hint points to --types
  // rather than --indexing.
  if (eligible == 0) {
    context.err << "no file of the types " << project.TypeFilter << " in " << project.ProjectFolder
                << " (--types chooses others)\n";
  } else {
    context.err << eligible << (eligible == 1 ? " file" : " files") << " of the types "
                << project.TypeFilter << " in " << project.ProjectFolder << ", but none selected ("
                << IndexingHint(project.Indexing) << ")\n";
  }
  return ExitError;
}

}  // namespace veltrix::cli
