/*
 * Opens a folder as the project. Each open resets the project's folder state, scans the folder
 * into the folder tree and ScannedFiles, and fills the file list. The address bar, the status bar
 * and the commands then follow. Opening over an open index first empties the index and re-enables
 * the option controls. Busy is held during the scan and cleared on both the stopped path and the
 * finished path.
 */
#include "app/FolderCommands.h"

#include "app/CommandRefresh.h"
#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "project/AddressBar.h"
#include "project/FileList.h"
#include "project/FolderScan.h"
#include "project/index/IndexPhase.h"

namespace veltrix {
namespace {

// Puts `folder` at the top of the address bar list without letting the
// address bar open it.
void ShowAddress(Project& project, const std::string& folder) {
  project.AddressBarArmed = false;
  PushAddress(project.AddressBar, folder);
  project.AddressText = project.AddressBar.front();
  project.AddressBarArmed = true;
  ++project.Revisions.AddressBar;
}

std::string DisplayName(const std::string& folder) {
  std::string_view path(folder);
  while (path.size() > 1 && path.back() == NativeSeparator()) path.remove_suffix(1);
  const std::size_t slash = path.rfind(NativeSeparator());
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.empty() ? std::string_view(folder) : name);
}

// The option groups of the selection phase, as the output kind allows them:
// either HHC kind keeps HTML alone on.
void EnableOptionControls(AppState& state) {
  const Project& project = state.project;
  ControlStates& controls = state.controls;
  const bool hhc = IsHhcKind(project.Output);
  controls.TypeBoxes.fill(!hhc);
  controls.TypeBoxes[static_cast<std::size_t>(TypeBox::Html)] = true;
  // The filter button also needs the AllTypes type chosen, and it stays off for either HHC kind.
  controls.FilterButton = !hhc && project.Types[TypeBox::AllTypes];
  controls.IndexingRadios = true;
  controls.OutputRadios = true;
  ++state.project.Revisions.Options;
}

// Leaves the index phase when a folder is opened over an open index.
void LeaveIndexPhase(AppState& state) {
  state.project.ScannedFiles.clear();
  EmptyEntryLists(state.project);
  ShowLoneRoot(state.project, state.settings);
  ForgetIndexSelection(state.project);
  ++state.project.Revisions.IndexTree;
  EnableOptionControls(state);
}

}  // namespace

void OpenFolder(AppState& state, const std::string& folder) {
  Project& project = state.project;
  // The root caption comes back from the strings, which drops any rename of the root.
  project.RootCaption = state.strings[Slot::RootCaption];
  project.FileCount = 0;
  // Busy blocks the other commands during the scan; both exits below clear it.
  state.Busy = true;
  // The last output belongs to the folder left: View Output File goes off.
  state.OutputFile.clear();

  project.ProjectFolder = WithTrailingSeparator(folder);
  // An open index is emptied first, so the index tree shows its lone root again.
  if (project.Index.Enabled) LeaveIndexPhase(state);
  ShowAddress(project, project.ProjectFolder);
  project.CurrentFolder = project.ProjectFolder;

  project.IndexExists = false;
  state.ui->SetWaitCursor(true);
  project.ScannedFiles.clear();

  project.Folders.Root = std::make_unique<TreeItem>();
  project.Folders.Root->Text = DisplayName(project.ProjectFolder);
  project.Folders.Root->Picture = 1;
  project.Folders.Shown = nullptr;
  project.Files = FileList{};
  project.StopRequested = false;
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;
  ++project.Revisions.Options;

  ScanFolder(state.project, state.strings, *state.ui, project.ProjectFolder,
             project.Folders.Root.get());

  // StopRequested was cleared above, so a true value here comes from the scan itself.
  if (project.StopRequested) {
    project.StopRequested = false;
    state.ui->SetWaitCursor(false);
    // A stopped scan drops the partial tree and ScannedFiles.
    project.Folders.Root.reset();
    state.ui->SetStatus(StatusPanel::Path, state.strings[Slot::OpenedFolder] + " " +
                                               state.strings[Slot::FolderNotSelected]);
    project.ScannedFiles.clear();
    state.Busy = false;
    ++project.Revisions.FolderTree;
    RefreshCommands(state);
    return;
  }

  FillFileList(project, *state.shell, project.ProjectFolder);

  TreeItem* root = project.Folders.Root.get();
  // A root with subfolders starts expanded with picture 0; a root without subfolders keeps picture
  // 1.
  root->Picture = root->HasChildren() ? 0 : 1;
  root->Expanded = root->HasChildren();
  project.Folders.Shown = root;

  state.ui->SetWaitCursor(false);
  state.Busy = false;

  state.ui->SetStatus(StatusPanel::Path,
                      StatusPathText(state.strings[Slot::OpenedFolder], project.ProjectFolder));
  // In OnlySelected mode the scan's codes stand as they are. Any other mode derives them again
  // from the indexing type and refreshes the checks.
  if (project.Indexing != IndexingType::OnlySelected) {
    ReclassifyByIndexingType(state.project);
    RefreshChecks(project);
  }
  // The views may have looked during the walk; the finished tree and list differ.
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;
  RefreshCommands(state);
}

bool OpenFolderWithDialog(AppState& state) {
  if (state.Busy) return false;
  FolderDialogRequest request;
  request.Caption = state.strings[Slot::ChooseFolder];
  request.StartFolder = state.project.ProjectFolder;
  const std::string chosen = state.ui->ChooseFolder(request);
  if (chosen.empty()) return false;
  OpenFolder(state, chosen);
  return true;
}

void ReopenFolder(AppState& state) {
  Project& project = state.project;
  if (state.Busy || !FolderHasEntries(project.ProjectFolder)) return;
  project.IndexExists = false;
  // Unlike LeaveIndexPhase, this also drops the folder tree and resets the root caption before the
  // rescan.
  if (project.Index.Enabled) {
    project.ScannedFiles.clear();
    EmptyEntryLists(state.project);
    project.Folders.Root.reset();
    project.Folders.Shown = nullptr;
    project.RootCaption = state.strings[Slot::RootCaption];
    ShowLoneRoot(state.project, state.settings);
    ForgetIndexSelection(state.project);
    ++project.Revisions.IndexTree;
    ++project.Revisions.FolderTree;
    EnableOptionControls(state);
  }
  OpenFolder(state, project.ProjectFolder);
  // The codes are derived again even in OnlySelected mode, where OpenFolder alone keeps them.
  ReclassifyByIndexingType(state.project);
  RefreshChecks(project);
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;
  RefreshCommands(state);
}

}  // namespace veltrix
