/*
 * Handles clicks, keys and commands on the folder tree and the file list, each returning at once
 * while Busy. File list rows stand for ScannedFiles elements, whose first character is a state
 * code followed by the path relative to the project. Toggling, renaming and deleting find that
 * element through the row's name in the current folder. They then bump the revisions of the views
 * they touched, and RefreshCommands updates the commands.
 */
#include "app/FileListCommands.h"

#include "app/CommandRefresh.h"
#include "app/FolderCommands.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "project/FileList.h"
#include "project/FolderScan.h"
#include "project/FolderTree.h"
#include "project/StateCodes.h"

namespace veltrix {
namespace {

// Visits `item` before its children, depth first; `item` must not be null.
void ForEachFolderItem(TreeItem* item, const auto& visit) {
  visit(item);
  for (auto& child : item->Children) ForEachFolderItem(child.get(), visit);
}

FileListRow* CurrentRow(Project& project) {
  FileList& files = project.Files;
  // A current index at or past the row count also gives null, so callers need no range check of
  // their own.
  if (!files.Current || *files.Current >= files.Rows.size()) return nullptr;
  return &files.Rows[*files.Current];
}

// Refuses the dot names and any name holding a separator or a NUL character.
bool IsInvalidFileName(const std::string& name) {
  return name == "." || name == ".." || name.find('/') != std::string::npos ||
         name.find('\\') != std::string::npos || name.find('\0') != std::string::npos;
}

}  // namespace

void ShowFolder(AppState& state, TreeItem* item) {
  Project& project = state.project;
  if (state.Busy || item == nullptr || project.Folders.Root == nullptr) return;
  // Pictures 0 and 2 mark the shown folder; they turn into 1 and 3 before the new item is marked.
  ForEachFolderItem(project.Folders.Root.get(), [](TreeItem* at) {
    if (at->Picture == 0) at->Picture = 1;
    if (at->Picture == 2) at->Picture = 3;
  });
  const std::string path = FolderItemPath(project, item);
  FillFileList(project, *state.shell, path);
  state.ui->SetStatus(StatusPanel::Path, StatusPathText(state.strings[Slot::OpenedFolder], path));
  // Pictures 2 and 3 mean the folder holds a selected file, so they become 2; pictures 0 and 1
  // become 0.
  item->Picture = item->Picture > 1 ? 2 : 0;
  project.Folders.Shown = item;
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;
  RefreshCommands(state);
}

void FolderTreePressed(AppState& state) {
  if (state.Busy) return;
  state.project.Files.CommandsArmed = false;
  RefreshCommands(state);
}

void ToggleFileSelection(AppState& state, std::size_t row) {
  Project& project = state.project;
  if (state.Busy || row >= project.Files.Rows.size()) return;
  FileListRow& shown = project.Files.Rows[row];
  std::string* element = FindScannedFile(project, RelativePathInCurrentFolder(project, shown.Name));
  // Only Eligible and Selected flip; NotEligible, or a file missing from ScannedFiles, stays as it
  // is.
  if (element != nullptr && (*element)[0] == StateCode::Eligible) {
    (*element)[0] = StateCode::Selected;
  } else if (element != nullptr && (*element)[0] == StateCode::Selected) {
    (*element)[0] = StateCode::Eligible;
  }
  // The check follows the stored code, so a file that could not flip shows unchecked.
  shown.Checked = element != nullptr && (*element)[0] == StateCode::Selected;

  if (project.Indexing != IndexingType::OnlySelected) {
    project.Indexing = IndexingType::OnlySelected;
    project.Files.LastClicked.reset();
    ++project.Revisions.Options;
  }
  MarkFolderTree(state.project);
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;
  RefreshCommands(state);
}

void ClickFileRow(AppState& state, std::size_t row, RowClick click) {
  Project& project = state.project;
  if (state.Busy || row >= project.Files.Rows.size()) return;
  // These are set before the toggle, so a switch of the indexing type inside ToggleFileSelection
  // still clears LastClicked.
  project.Files.Current = row;
  project.Files.LastClicked = row;
  project.Files.CommandsArmed = true;
  ++project.Revisions.FileList;
  if (click == RowClick::CheckBox) {
    ToggleFileSelection(state, row);
  } else {
    RefreshCommands(state);
    if (click == RowClick::DoubleClick) OpenSelectedFile(state);
  }
}

void FileListEnter(AppState& state) {
  Project& project = state.project;
  if (state.Busy) return;
  const FileListRow* row = CurrentRow(project);
  if (row == nullptr) return;
  const std::string* element =
      FindScannedFile(project, RelativePathInCurrentFolder(project, row->Name));
  // Only NotEligible blocks the toggle; a file missing from ScannedFiles reaches
  // ToggleFileSelection, which leaves it unchanged.
  if (element != nullptr && (*element)[0] != StateCode::NotEligible) {
    ToggleFileSelection(state, *project.Files.Current);
  }
}

void FileListStep(AppState& state, int step) {
  if (state.Busy) return;
  if (MoveCurrentRow(state.project.Files, step)) {
    state.project.Files.CommandsArmed = true;
    RefreshChecks(state.project);
    ++state.project.Revisions.FileList;
    RefreshCommands(state);
  }
}

void OpenSelectedFile(AppState& state) {
  Project& project = state.project;
  if (state.Busy) return;
  const FileListRow* row = CurrentRow(project);
  if (row == nullptr) return;
  const std::string path = NativePath(project.CurrentFolder, row->Name);
  // A file that is gone is skipped without the load error.
  if (!FileExists(path)) return;
  if (!state.shell->OpenWithDefaultProgram(path)) {
    state.ui->ShowMessage(InsertName(state.strings[Slot::FileCannotBeLoaded], path),
                          MessageIcon::Error);
  }
}

RenameOutcome RenameFileRow(AppState& state, std::size_t row, const std::string& newName) {
  Project& project = state.project;
  if (state.Busy || row >= project.Files.Rows.size()) return RenameOutcome::Unchanged;
  FileListRow& shown = project.Files.Rows[row];
  if (newName.empty() || newName == shown.Name) return RenameOutcome::Unchanged;
  if (IsInvalidFileName(newName)) {
    state.ui->ShowMessage(InsertName(state.strings[Slot::InvalidFileName], newName),
                          MessageIcon::Error);
    return RenameOutcome::InvalidName;
  }
  const std::string from = NativePath(project.CurrentFolder, shown.Name);
  const std::string to = NativePath(project.CurrentFolder, newName);
  ++project.Revisions.FileList;
  // When the source is gone, only the row takes the new name, and ScannedFiles keeps the old path.
  if (!FileExists(from)) {
    shown.Name = newName;
    return RenameOutcome::RowOnly;
  }
  // A clash with any row's name is refused before the disk is asked. The comparison is exact, so
  // names differing only in case pass on to the disk check.
  for (const FileListRow& other : project.Files.Rows) {
    if (other.Name == newName) {
      state.ui->ShowMessage(state.strings[Slot::ItemNameExists], MessageIcon::Error);
      return RenameOutcome::NameExists;
    }
  }
  if (FileExists(to) || DirectoryExists(to)) {
    state.ui->ShowMessage(state.strings[Slot::ItemNameExists], MessageIcon::Error);
    return RenameOutcome::NameExists;
  }
  if (!state.shell->RenameFile(from, to)) {
    state.ui->ShowMessage(InsertName(state.strings[Slot::FileCannotBeRenamed], shown.Name),
                          MessageIcon::Error);
    return RenameOutcome::Failed;
  }
  // The element is looked up by the old name, so this must run before shown.Name changes. The
  // element keeps its state code and takes the new relative path.
  if (std::string* element =
          FindScannedFile(project, RelativePathInCurrentFolder(project, shown.Name))) {
    *element = (*element)[0] + RelativePathInCurrentFolder(project, newName);
  }
  shown.Name = newName;
  shown.TypeName = state.shell->TypeName(to);
  shown.IconName = state.shell->IconName(to);
  return RenameOutcome::Renamed;
}

bool DeleteSelectedFile(AppState& state) {
  Project& project = state.project;
  if (state.Busy) return false;
  const FileListRow* row = CurrentRow(project);
  if (row == nullptr) return false;
  const std::string name = row->Name;
  if (!state.ui->AskYesNo(InsertName(state.strings[Slot::SendToTrash], name),
                          MessageIcon::Warning)) {
    return false;
  }
  const std::string path = NativePath(project.CurrentFolder, name);
  // A file that is already gone gets the same message as a failed move to the trash.
  if (!FileExists(path) || !state.shell->MoveToTrash(path)) {
    state.ui->ShowMessage(state.strings[Slot::FileCannotBeDeleted], MessageIcon::Error);
    return false;
  }
  const std::string relative = RelativePathInCurrentFolder(project, name);
  // Matches on the path after the state code, so the element goes whatever its code.
  std::erase_if(project.ScannedFiles, [&](const std::string& element) {
    return !element.empty() && std::string_view(element).substr(1) == relative;
  });
  // OpenFolder resets CurrentFolder to ProjectFolder, so afterwards the list shows the project
  // folder, not the folder the file was in.
  OpenFolder(state, project.ProjectFolder);
  FillFileList(project, *state.shell, project.CurrentFolder);
  ++project.Revisions.FileList;
  RefreshCommands(state);
  return true;
}

}  // namespace veltrix
