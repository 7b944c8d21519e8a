/*
 * Runs the generate pipeline as a dry run and compares each document it would write with the file
 * on disk, printing what would change and exiting 1 when anything would. RunCheck prepares the
 * AppState, then either loads a .vtx project or opens a folder and builds the indexing project
 * from its selected files. StartIndexing then returns PreviewFiles, PreviewTexts and ChangedPages.
 * ReportDifferences walks these in order, diffing the sorted entry links of the first document and
 * reporting every document that is missing or changed.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/IndexingCommands.h"
#include "base/Text.h"
#include "cli/CliContext.h"
#include "cli/Prepare.h"
#include "cli/SelectedFiles.h"
#include "generate/IndexBuilder.h"
#include "generate/StartIndexing.h"
#include "platform/Files.h"

// `check`: the generate run without its writes, compared with what is on
// disk, for build pipelines that want to know whether the output is stale.
namespace veltrix::cli {
namespace {

// The entries a generated document lists, as it writes them: the link of
// each list item of an index page, or each Local value of an HHC.
std::vector<std::string> ListedEntries(const std::string& document, bool hhc) {
  std::vector<std::string> links;
  // In an HHC every line with a Local param counts; in an index page only lines that also contain
  // "<LI" count, so A HREF anchors outside list items are not taken as entries.
  const std::string_view marker = hhc ? "<param name=\"Local\" value=\"" : "<A HREF=\"";
  for (const std::string& line : SplitLines(document)) {
    if (!hhc && line.find("<LI") == std::string::npos) continue;
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    const std::size_t start = at + marker.size();
    // The link runs up to the next double quote; a line whose attribute has no closing quote is
    // skipped rather than taking the rest of the line.
    const std::size_t end = line.find('"', start);
    if (end == std::string::npos) continue;
    std::string link = line.substr(start, end - start);
    // Links equal to "#" are left out, so they never show as added or gone.
    if (link != "#") links.push_back(std::move(link));
  }
  // std::set_difference in ReportDifferences needs sorted input. Duplicates are kept, so a link
  // listed twice in the preview and once on disk is reported as one "added".
  std::sort(links.begin(), links.end());
  return links;
}

// A plain string prefix test: folder "/p/" and path "/p/docs/a.html" give "docs/a.html", and a
// path outside the folder is printed whole.
std::string Relative(const std::string& folder, const std::string& path) {
  return StartsWith(path, folder) ? path.substr(folder.size()) : path;
}

// Prints what differs from disk; true when something does.
bool ReportDifferences(CliContext& context, const AppState& state,
                       const StartIndexingResult& preview) {
  const std::string& folder = state.project.ProjectFolder;
  std::ostream& out = context.out;
  bool stale = false;
  for (std::size_t i = 0; i < preview.PreviewFiles.size(); ++i) {
    const std::string& path = preview.PreviewFiles[i];
    std::string disk;
    // When ReadWholeFile fails the document counts as missing, and disk stays empty.
    const bool exists = ReadWholeFile(path, disk);
    if (i == 0) {
      // The first document lists the entries: the index page, or the HHC alone.
      const bool hhc = EndsWith(path, ".hhc");
      // With no first document on disk there are no earlier entries, so every entry of the preview
      // is reported as added.
      const std::vector<std::string> before =
          exists ? ListedEntries(disk, hhc) : std::vector<std::string>{};
      const std::vector<std::string> after = ListedEntries(preview.PreviewTexts[i], hhc);
      std::vector<std::string> added, gone;
      std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                          std::back_inserter(added));
      std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                          std::back_inserter(gone));
      for (const std::string& link : added) out << "added " << link << '\n';
      for (const std::string& link : gone) out << "gone " << link << '\n';
    }
    // Byte-for-byte comparison: any difference marks the output stale, even when the entry lists
    // match.
    if (!exists || disk != preview.PreviewTexts[i]) {
      out << (exists ? "changed " : "missing ") << Relative(folder, path) << '\n';
      stale = true;
    }
  }
  // ChangedPages are printed as given, not made relative to the folder, and each one alone makes
  // the result stale.
  for (const std::string& page : preview.ChangedPages) {
    out << "links " << page << '\n';
    stale = true;
  }
  return stale;
}

}  // namespace

int RunCheck(CliContext& context) {
  AppState state(context.ui);
  if (const int code = PrepareState(context, state); code != ExitDone) return code;
  const std::string& source = context.options.argument;
  // A .vtx source is loaded as a saved project. Anything else is opened as a folder, and its
  // indexing project is created here from the selected files.
  if (IsProjectFileSource(source)) {
    if (const int code = LoadProjectArgument(context, state, source); code != ExitDone) return code;
  } else {
    if (const int code = OpenFolderArgument(context, state); code != ExitDone) return code;
    if (const int code = RequireSelectedFiles(context, state); code != ExitDone) return code;
    CreateIndexingProject(state);
    // With no index or no entries there is nothing to compare. The generic message is added only
    // when no error was already reported through the Ui, so a failure is not named twice.
    if (!state.project.IndexExists || state.project.Entries.empty()) {
      if (!context.ui.ReportedError()) {
        context.err << "veltrix-cli: no file to index in " << state.project.ProjectFolder << '\n';
      }
      return ExitError;
    }
  }
  if (!PrepareOutputNames(IndexingRunOf(state))) return ExitError;
  // DryRun makes the documents come back in PreviewFiles and PreviewTexts instead of being
  // written.
  const StartIndexingResult preview = StartIndexing(
      state, {.OutputChecked = true, .FileCheck = EntryFileCheck::KeptAnswers, .DryRun = true});
  // Declined gets its own message; any other outcome except Done exits 1 without one here.
  if (preview.Outcome == IndexingOutcome::Declined) {
    context.err << "veltrix-cli: some entry files are missing\n";
    return ExitError;
  }
  if (preview.Outcome != IndexingOutcome::Done) return ExitError;
  const bool stale = ReportDifferences(context, state, preview);
  // --quiet silences only this summary; the difference lines on out are always printed.
  if (!context.options.quiet) {
    context.err << "veltrix-cli: " << (stale ? "not up to date" : "up to date") << '\n';
  }
  return stale ? ExitError : ExitDone;
}

}  // namespace veltrix::cli
