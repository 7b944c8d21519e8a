/*
 * Turns the parsed command-line options into an AppState that a command can run on: program
 * folder, settings, title source, language caption, output kind, file types and indexing type,
 * then the folder argument with its --select ticks, or a .vtx project file. Each step returns
 * ExitDone to go on or the exit code to stop with, and every caller returns the first code that is
 * not ExitDone, so a failed step leaves the later ones unrun. Word and syntax errors go through
 * Usage and give ExitUsage; a missing folder or unreadable file gives ExitError. The output kind
 * must be applied before ApplyTypes, which reads it to refuse non-HTML types for an HHC output.
 */
#include "cli/Prepare.h"

#include <filesystem>
#include <ostream>

#include "app/CommandRefresh.h"
#include "app/FolderCommands.h"
#include "app/OptionRules.h"
#include "app/SettingsStore.h"
#include "base/Extension.h"
#include "base/Text.h"
#include "cli/SettingsOptions.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderPath.h"
#include "platform/ProgramFolder.h"
#include "project/FolderScan.h"
#include "projectfile/ProjectFileReader.h"
#include "settings/SettingChoices.h"

namespace veltrix::cli {
namespace {

// One word an option accepts and the integer it stands for; the callers cast that integer back to
// their enum.
struct NamedValue {
  std::string_view name;
  int value;
};

// Writes the message with the help hint and gives ExitUsage, so a caller can stop with a single
// `return Usage(...)`.
int Usage(CliContext& context, const std::string& message) {
  context.err << "veltrix-cli: " << message << "\nRun 'veltrix-cli --help' for usage.\n";
  return ExitUsage;
}

// Matches case-insensitively and the first matching entry wins: under the --output table
// "HHC+Page" gives 4. An unknown word gives nullopt, which every caller turns into a usage
// message.
std::optional<int> Lookup(std::string_view text, std::initializer_list<NamedValue> table) {
  for (const NamedValue& entry : table) {
    if (EqualsNoCase(text, entry.name)) return entry.value;
  }
  return std::nullopt;
}

// Splits "a,b,c" at commas, dropping blanks around and empty parts.
std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The `<=` lets the part after the last comma be read. For "a,,b " start goes 0, 2, 3, 6 and
  // gives "a", an empty part that is dropped, and "b" once trimmed. An empty text yields no parts.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view part = text.substr(start, comma - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty()) parts.emplace_back(part);
    start = comma + 1;
  }
  return parts;
}

// The masks of a raw mask list "*.x;*.y;", lower-cased, or nullopt when the
// text is not one.
std::optional<std::vector<std::string>> ParseMaskList(std::string_view text) {
  std::vector<std::string> masks;
  std::size_t start = 0;
  // The `<` means a trailing ";" adds nothing: "*.htm;*.txt;" gives "*.htm" and "*.txt".
  while (start < text.size()) {
    std::size_t semicolon = text.find(';', start);
    if (semicolon == std::string_view::npos) semicolon = text.size();
    const std::string_view mask = text.substr(start, semicolon - start);
    start = semicolon + 1;
    if (mask.empty()) continue;
    // "*.*" is the Filter dialog's own answer for every file.
    if (mask == "*.*") return std::vector<std::string>{};  // ApplyMaskFilter reads none as "*.*"
    // A mask must be "*." and at least one more character with no further '*', '.', slash,
    // backslash or space, so "*.", "*.tar.gz" and "htm" reject the whole list.
    if (mask.size() < 3 || mask.substr(0, 2) != "*." ||
        mask.find_first_of("*.\\/ ", 2) != std::string_view::npos) {
      return std::nullopt;
    }
    masks.push_back(ToLowerAscii(mask));
  }
  // A text of semicolons alone, such as ";;", names no mask and is rejected.
  if (masks.empty()) return std::nullopt;
  return masks;
}

// Any '*' or ';' sends the text to ParseMaskList, so "htm;txt" is refused as a bad mask list
// rather than read as type words.
bool LooksLikeMaskList(std::string_view text) {
  return text.find('*') != std::string_view::npos || text.find(';') != std::string_view::npos;
}

// Accepts either a raw mask list, handed to ApplyMaskFilter, or comma-separated type words that
// tick the matching type boxes. The mask syntax is checked before the HHC rule, so a malformed
// list gets the syntax message first.
int ApplyTypes(CliContext& context, AppState& state) {
  Project& project = state.project;
  if (!context.options.types) return ExitDone;  // HTML, as at start-up
  const std::string& text = *context.options.types;
  const bool hhc = IsHhcKind(project.Output);

  if (LooksLikeMaskList(text)) {
    const auto masks = ParseMaskList(text);
    if (!masks)
      return Usage(context, "--types: \"" + text + "\" is not a mask list like \"*.htm;*.txt;\"");
    if (hhc) return Usage(context, "--types: an HHC output indexes HTML files only");
    ApplyMaskFilter(state, *masks);
    return ExitDone;
  }

  TypeBoxes boxes;
  // All boxes start cleared so only the named types end up ticked; naming a type twice just ticks
  // the same box again.
  boxes.Checked.fill(false);
  const auto names = SplitList(text);
  if (names.empty()) return Usage(context, "--types: no file type given");
  for (const std::string& name : names) {
    const auto box = Lookup(name, {{"html", int(TypeBox::Html)},
                                   {"images", int(TypeBox::Images)},
                                   {"media", int(TypeBox::Media)},
                                   {"text", int(TypeBox::Text)},
                                   {"others", int(TypeBox::Others)},
                                   {"all", int(TypeBox::AllTypes)}});
    if (!box) {
      return Usage(context, "--types: unknown type \"" + name +
                                "\" (html, images, media, text, others, all, or a mask list)");
    }
    // With an HHC output every word but "html" is refused, so "html,all" stops at "all".
    if (hhc && *box != int(TypeBox::Html)) {
      return Usage(context, "--types: an HHC output indexes HTML files only");
    }
    boxes.Checked[static_cast<std::size_t>(*box)] = true;
  }
  SetTypeBoxes(state, boxes);
  return ExitDone;
}

// The relative path --select names: backslashes or native separators, or an
// absolute path inside the project folder.
std::string SelectedRelativePath(const std::string& projectFolder, std::string path) {
  // With the project folder "/p/", an absolute "/p/sub/a.htm" becomes "sub\a.htm"; an absolute
  // path outside the folder keeps its full text and only has its separators turned into
  // backslashes.
  if (std::filesystem::path(path).is_absolute()) {
    const std::string normal = std::filesystem::path(path).lexically_normal().string();
    if (StartsWith(normal, projectFolder)) path = normal.substr(projectFolder.size());
  }
  for (char& c : path) {
    if (IsNativeSeparator(c)) c = '\\';
  }
  return path;
}

// A file whose type or folder is excluded only draws a warning and the loop goes on; a path
// missing from the scan stops the run with ExitError. The folder tree and commands are refreshed
// once, after all ticks, and only when --select was given.
int ApplySelections(CliContext& context, AppState& state) {
  Project& project = state.project;
  for (const std::string& wanted : context.options.select) {
    const std::string relative = SelectedRelativePath(project.ProjectFolder, wanted);
    const TickOutcome outcome = TickScannedFile(project, relative);
    if (outcome == TickOutcome::NotEligible) {
      context.err << "veltrix-cli: " << wanted
                  << " cannot be selected: its type or folder is excluded\n";
    }
    if (outcome == TickOutcome::NotFound) {
      context.err << "veltrix-cli: --select: no scanned file " << wanted << '\n';
      return ExitError;
    }
  }
  if (!context.options.select.empty()) {
    MarkFolderTree(state.project);
    RefreshCommands(state);
  }
  return ExitDone;
}

}  // namespace

// The program folder is set first because the settings file lookup and the language files are both
// found through it.
int PrepareState(CliContext& context, AppState& state) {
  const CliOptions& options = context.options;
  state.ProgramFolder = options.programFolder.empty() ? ResourceFolder(ProgramFolder())
                                                      : NormalisedFolder(options.programFolder);

  ResetSettings(state.settings);
  if (const int code = ApplySettingsOptions(state, options, context.err); code != ExitDone) {
    return code;
  }
  if (options.titles) {
    const auto choice = Lookup(*options.titles, {{"name", int(TitleSource::FileName)},
                                                 {"title", int(TitleSource::Title)},
                                                 {"heading", int(TitleSource::Heading)}});
    if (!choice) return Usage(context, "--titles: expected name, title or heading");
    SetTitleSource(state.settings, static_cast<TitleSource>(*choice));
  }
  // Runs after the settings options so that a Language given in the settings file or by --set
  // decides the caption.
  ApplyLanguageCaption(state);

  if (options.output) {
    // Both the words and the digits 1 to 4 map to the same OutputKind values.
    const auto kind = Lookup(*options.output, {{"single", 1},
                                               {"1", 1},
                                               {"frameset", 2},
                                               {"2", 2},
                                               {"hhc", 3},
                                               {"3", 3},
                                               {"hhc+page", 4},
                                               {"4", 4}});
    if (!kind) return Usage(context, "--output: expected single, frameset, hhc, hhc+page or 1-4");
    ApplyOutputKind(state, static_cast<OutputKind>(*kind));
  }
  if (const int code = ApplyTypes(context, state); code != ExitDone) return code;

  // Without --indexing the type is "all"; every run sets Indexing here.
  const std::string indexing = options.indexing.value_or("all");
  const auto type = Lookup(indexing, {{"selected", int(IndexingType::OnlySelected)},
                                      {"folder", int(IndexingType::AllInSelectedFolder)},
                                      {"no-files", int(IndexingType::AllWithoutFiles)},
                                      {"all", int(IndexingType::All)}});
  if (!type) return Usage(context, "--indexing: expected selected, folder, no-files or all");
  state.project.Indexing = static_cast<IndexingType>(*type);
  return ExitDone;
}

// An existing file and a missing path are told apart: the file gets a command-line message, the
// missing path the language's FolderDoesNotExist text through the ui.
int OpenFolderArgument(CliContext& context, AppState& state) {
  const std::string folder = NormalisedFolder(context.options.argument);
  if (!DirectoryExists(folder)) {
    if (FileExists(context.options.argument)) {
      context.err << "veltrix-cli: " << context.options.argument
                  << " is a file; this command takes a folder\n";
    } else {
      context.ui.ShowMessage(
          InsertName(state.strings[Slot::FolderDoesNotExist], context.options.argument),
          MessageIcon::Error);
    }
    return ExitError;
  }
  OpenFolder(state, folder);
  // Set after OpenFolder so the --caption text is what the project keeps.
  if (context.options.caption) state.project.RootCaption = *context.options.caption;
  return ApplySelections(context, state);
}

bool IsProjectFileSource(const std::string& source) {
  // A folder whose name ends in ".vtx" still counts as a folder; the extension is compared without
  // regard to case.
  return !DirectoryExists(source) && EqualsNoCase(PathExtension(source), ".vtx");
}

int LoadProjectArgument(CliContext& context, AppState& state, const std::string& source) {
  // The output kind chosen by --output is captured before loading, since the project file may set
  // its own, and is put back only when --output was given.
  const OutputKind chosen = state.project.Output;
  state.project.RootCaption = context.options.caption.value_or(state.strings[Slot::RootCaption]);
  // The command line works on the lists alone: no index tree is built.
  if (!LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, source,
                   LoadedIndex::ListsOnly)) {
    return ExitError;
  }
  if (context.options.output) state.project.Output = chosen;
  return ExitDone;
}

}  // namespace veltrix::cli
