#include "generate/IndexBuilder.h"

#include <string>
#include <vector>

#include "generate/Masks.h"
#include "generate/PageTitle.h"
#include "project/index/UniqueTitles.h"
#include "project/NaturalOrder.h"
#include "project/index/IndexPhase.h"

namespace veltrix {
namespace {

constexpr std::int64_t EventInterval = 21;

// The selected paths in natural order, or false when StopRequested was found
// set. Moves the progress bar and lets events run as it goes.
bool OrderSelectedFiles(AppState& state, std::vector<std::string>& ordered,
                        std::size_t& selectedCount) {
  Ui& ui = *state.ui;
  std::vector<std::string_view> selected;
  for (const std::string& element : state.project.ScannedFiles) {
    if (!element.empty() && element[0] == '1')
      selected.push_back(std::string_view(element).substr(1));
  }
  selectedCount = selected.size();

  const std::int64_t count = static_cast<std::int64_t>(selected.size());
  const std::int64_t progressStep = count / 100;
  const std::int64_t divisor = count == 0 ? 1 : count;
  NaturalSequence sequence;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t counted = i + 1;
    if (counted % EventInterval == 0) ui.ProcessEvents();
    if (counted % (progressStep + 1) == 0) ui.SetProgress(i * 100 / divisor, 100);
    if (state.project.StopRequested) return false;
    sequence.Insert(std::string(selected[static_cast<std::size_t>(i)]));
  }
  ordered = sequence.Take();
  return true;
}

void AppendEntries(AppState& state, std::vector<std::string>&& paths) {
  const Settings& settings = state.settings;
  EntryLists& entries = state.project.Entries;
  UniqueTitles titles(settings.UseName);
  titles.Reserve(entries.size() + paths.size());
  entries.EntryTitles.reserve(entries.size() + paths.size());
  entries.EntryPaths.reserve(entries.size() + paths.size());
  entries.EntryImages.reserve(entries.size() + paths.size());
  for (const std::string& title : entries.EntryTitles) titles.Add(title);
  const std::string image = std::to_string(settings.ImageTopics + 8);

  FolderCursor cursor(state.project.ProjectFolder);
  std::string pageTitle;
  for (std::string& path : paths) {
    const bool readsTitle = !settings.UseName && PassesMask(path, PageMask);
    if (readsTitle) pageTitle = ReadPageTitle(state, path, cursor);
    std::string title = titles.Claim(
        AddFolderDigits(readsTitle ? std::string_view(pageTitle) : path, settings.ImageFolders));
    entries.push_back(std::move(title), std::move(path), image);
  }
}

void DiscardProject(AppState& state) {
  Project& project = state.project;
  state.ui->SetProgress(0, 0);
  project.IndexExists = false;
  project.StopRequested = false;
  EmptyEntryLists(state);
  project.Index.Enabled = false;
  project.Indexing = IndexingType::OnlySelected;
  project.Types[TypeBox::Html] = true;
  state.ui->SetWaitCursor(false);
  EnableForStoppedCreation(state);
}

}  // namespace

void EnableForIndexPhase(AppState& state) {
  CommandStates& commands = state.commands;
  commands.EnableMenu(Command::CreateIndexingProject, true);
  commands.EnableToolbar(Command::CreateIndexingProject, false);
  for (Command on : {Command::StartIndexing, Command::ReopenFolder, Command::TransformToSimpleList,
                     Command::ExpandAll, Command::CollapseAll, Command::SaveProject}) {
    commands.Enable(on, true);
  }
  commands.EnableMenu(Command::StopIndexing, false);
  commands.EnableMenu(Command::EditItem, false);
  commands.EnableMenu(Command::DeleteItem, false);
  for (Command off :
       {Command::MoveUp, Command::MoveDown, Command::MoveRight, Command::MoveLeft, Command::Undo,
        Command::Redo, Command::OpenFile, Command::RenameFile, Command::DeleteFile}) {
    commands.Enable(off, false);
  }

  ControlStates& controls = state.controls;
  controls.TypeBoxes.fill(false);
  controls.FilterButton = false;
  controls.IndexingRadios = false;
  controls.OutputRadios = false;
}

void EnableForStoppedCreation(AppState& state) {
  CommandStates& commands = state.commands;
  commands.Enable(Command::CreateIndexingProject, true);
  for (Command off : {Command::ReopenFolder, Command::EditItem, Command::DeleteItem,
                      Command::TransformToSimpleList, Command::Undo, Command::Redo,
                      Command::StartIndexing, Command::StopIndexing, Command::ViewOutputFile,
                      Command::OpenFile, Command::RenameFile, Command::DeleteFile}) {
    commands.Enable(off, false);
  }
}

void CreateIndexingProject(AppState& state) {
  if (state.Busy) return;
  state.Busy = true;
  Project& project = state.project;
  Ui& ui = *state.ui;
  const bool hadIndex = project.IndexExists;
  ui.SetProgress(0, 100);
  project.IndexExists = true;
  ui.SetWaitCursor(true);

  std::vector<std::string> ordered;
  std::size_t selectedCount = 0;
  if (!OrderSelectedFiles(state, ordered, selectedCount)) {
    DiscardProject(state);
    state.Busy = false;
    return;
  }
  if (selectedCount > 0) {
    // Past the last point where a stop keeps the selection: entering the
    // index phase empties it anyway, and freeing it now lowers the peak.
    project.ScannedFiles.clear();
    project.ScannedFiles.shrink_to_fit();
  }
  AppendEntries(state, std::move(ordered));
  ordered = {};

  if (selectedCount == 0) {
    // Still the selection phase: the flag set above and the cursor go back.
    project.IndexExists = hadIndex;
    ui.SetWaitCursor(false);
    ui.ShowMessage(state.strings[53], MessageIcon::Error);
    state.Busy = false;
    return;
  }

  for (EntryLists& snapshot : project.Undo.Snapshots) snapshot.clear();
  EnterIndexPhase(state);
  ui.SetWaitCursor(false);
  ui.SetProgress(0, 0);
  EnableForIndexPhase(state);
  state.Busy = false;
}

}  // namespace veltrix
