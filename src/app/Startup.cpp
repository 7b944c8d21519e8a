/*
 * Runs the start-up and close sequences over the shared AppState. StartUp classifies the
 * command-line argument as a folder or as project file names, resets the options and settings,
 * scans the languages, reads the settings file, applies the language, then shows the window and
 * opens what the argument named. CloseMainWindow is its counterpart: while busy it only flags a
 * stop and a pending close; otherwise it frees the project's lists, saves the settings and marks
 * the state closed so it runs once. CollectCommandLine builds the argument text that StartUp
 * expects.
 */
#include "app/Startup.h"

#include "app/Captions.h"
#include "app/CommandRefresh.h"
#include "app/FolderCommands.h"
#include "app/StatusBar.h"
#include "app/WindowCommands.h"
#include "i18n/Languages.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/FolderPath.h"
#include "platform/ProgramFolder.h"
#include "project/FolderScan.h"
#include "project/index/IndexPhase.h"

namespace veltrix {
namespace {

std::string WithoutQuotes(const std::string& argument) {
  // Both ends must be quotes and the text must be at least two characters long, so a lone '"'
  // comes back unchanged; "\"/data/my site\"" gives "/data/my site".
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
    return argument.substr(1, argument.size() - 2);
  }
  return argument;
}

void SetStartOptions(AppState& state) {
  Project& project = state.project;
  project.Indexing = IndexingType::OnlySelected;
  project.Output = OutputKind::SinglePage;
  project.Types = TypeBoxes{};
  // The type filter starts as the HTML box's masks, to match the cleared type boxes.
  project.TypeFilter = std::string(TypeBoxMasks(TypeBox::Html));
  state.controls = ControlStates{};
  // One bump covers every option reset above.
  ++project.Revisions.Options;
}

}  // namespace

std::string CollectCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {};
  if (arguments.size() == 1) return WithoutQuotes(arguments.front());
  std::string text;
  // Several arguments keep any quotes, each followed by CR: {"a.vtx", "b.vtx"} gives
  // "a.vtx\rb.vtx\r".
  for (const std::string& argument : arguments) text += argument + '\r';
  return text;
}

void StartUp(AppState& state, const std::string& argument, StartupHooks& hooks) {
  Project& project = state.project;
  // Only filled when empty, so a preset value is kept.
  if (state.ProgramFolder.empty()) state.ProgramFolder = ResourceFolder(ProgramFolder());
  if (state.ProgramFile.empty()) state.ProgramFile = ProgramFolder() + "veltrix";
  for (const StatusPanel panel :
       {StatusPanel::Path, StatusPanel::Notice, StatusPanel::Processing}) {
    state.ui->SetStatus(panel, "  ");
  }

  state.ModalDialogOpen = false;
  project.StopRequested = false;
  project.ProjectFolder.clear();
  state.ArgumentIsProjectFile = false;
  state.CommandLineArgument = argument;
  // Any argument that is not a folder with entries (a file, a missing path or an empty folder) is
  // taken as project file names.
  if (!argument.empty() && !FolderHasEntries(argument)) {
    state.ArgumentIsProjectFile = true;
  } else if (!argument.empty()) {
    state.CommandLineArgument = NormalisedFolder(argument);
  }
  project.ProjectFolder = state.CommandLineArgument;

  project.ScannedFiles.clear();
  SetStartOptions(state);
  state.TipsExist = FileExists(state.ProgramFolder + "tips.tps");

  // Settings are reset before the settings file is read, so keys absent from the file keep their
  // defaults.
  ResetSettings(state.settings);
  // English is set before the language files are scanned and the settings file read.
  state.settings.Language = std::string(EnglishInternal);
  state.languages = LanguageState{};
  ScanLanguageFiles(state.languages, state.settings, state.ProgramFolder);
  // The result is ignored: without a readable settings file the reset defaults stay. File names
  // are not passed as a start-up folder.
  LoadSettings(state.settings, state.project, state.ProgramFolder,
               state.ArgumentIsProjectFile ? std::string() : project.ProjectFolder, hooks);
  // LoadSettings cleared ProjectFolder, so the names are put back here.
  if (state.ArgumentIsProjectFile) project.ProjectFolder = state.CommandLineArgument;
  ApplyLanguage(state.strings, state.languages, state.settings, state.ProgramFolder,
                [&state] { ApplyCaptions(state); });
  state.ui->SetWaitCursor(false);

  // Needs the strings that ApplyLanguage has just set.
  project.RootCaption = state.strings[Slot::RootCaption];
  ShowLoneRoot(state.project, state.settings);
  ForgetIndexSelection(state.project);
  ++project.Revisions.IndexTree;

  hooks.ShowWindow(state.settings.Height);
  // Pending events run once the window is shown and before anything is opened.
  state.ui->ProcessEvents();
  UpdateProcessingIndicator(state, ProcessingPanel::Write);

  if (state.ArgumentIsProjectFile) {
    LoadFirstProjectFile(state, SplitNames(state.CommandLineArgument));
  } else if (!project.ProjectFolder.empty() && DirectoryExists(project.ProjectFolder)) {
    OpenFolder(state, project.ProjectFolder);
  }
  RefreshCommands(state);
  state.ui->ProcessEvents();
  // The tip comes last, over a window that already shows what was opened.
  if (state.settings.ShowTips) {
    hooks.ShowTipOfTheDay();
    state.ui->ProcessEvents();
  }
}

CloseOutcome CloseMainWindow(AppState& state) {
  // A second call does nothing, so the lists are never freed twice and the settings never saved
  // twice.
  if (state.Closed) return CloseOutcome::AlreadyClosed;
  if (state.Busy) {
    // Nothing is freed while the running operation may still use the lists.
    state.project.StopRequested = true;
    state.CloseRequested = true;
    return CloseOutcome::Deferred;
  }
  Project& project = state.project;
  project.ScannedFiles.clear();
  // Asks the vector to release its memory as well as its elements.
  project.ScannedFiles.shrink_to_fit();
  EmptyEntryLists(state.project);
  project.Files = FileList{};
  // The result is ignored: no message either way.
  SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder);
  state.languages.LanguageFiles.clear();
  state.languages.LanguageNames.clear();
  state.Closed = true;
  state.CloseRequested = false;
  return CloseOutcome::Closed;
}

}  // namespace veltrix
