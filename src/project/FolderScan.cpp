#include "project/FolderScan.h"

#include <cerrno>
#include <cstring>

#include "app/CommandRefresh.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/FolderListing.h"
#include "project/AddressBar.h"
#include "project/FileList.h"
#include "project/NaturalOrder.h"
#include "project/StateCodes.h"
#include "project/Text.h"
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

// How often a folder's walk lets events run: after every 51 entries.
constexpr int kEntriesBetweenEvents = 50;

std::string DisplayName(const std::string& folder) {
  std::string_view path(folder);
  while (path.size() > 1 && path.back() == NativeSeparator()) path.remove_suffix(1);
  const std::size_t slash = path.rfind(NativeSeparator());
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.empty() ? std::string_view(folder) : name);
}

void ShowLoadedFiles(AppState& state) {
  state.ui->SetStatus(
      0, state.strings[Slot::LoadedFiles] + " " + std::to_string(state.project.FileCount));
  state.ui->ProcessEvents();
}

// Inserts a folder item before the first child ranked after it.
TreeItem* InsertFolderItem(TreeItem* parent, const std::string& name) {
  std::size_t position = parent->Children.size();
  for (std::size_t i = 0; i < parent->Children.size(); ++i) {
    if (NaturalCompare(name, parent->Children[i]->Text) == -1) {
      position = i;
      break;
    }
  }
  return parent->InsertChild(position, name, 1);
}

// Leaves the index phase when a folder is opened over an open index.
void LeaveIndexPhase(AppState& state) {
  state.project.ScannedFiles.clear();
  EmptyEntryLists(state);
  ShowLoneRoot(state);
  ForgetIndexSelection(state.project);
  ++state.project.Revisions.IndexTree;
  if (state.project.Output != OutputKind::Hhc) state.controls.TypeBoxes.fill(true);
  state.controls.IndexingRadios = true;
  state.controls.OutputRadios = true;
}

}  // namespace

void ForgetIndexSelection(Project& project) {
  project.Index.Selected = nullptr;
  project.Index.SelectionCommands = ItemCommandFlags{};
  ++project.Revisions.IndexSelection;
}

std::string StatusPathText(std::string_view label, std::string_view path) {
  std::string text(label);
  text += ' ';
  if (path.size() <= 64) {
    text += path;
  } else {
    text += "..\\..";
    text += path.size() > 66 ? path.substr(path.size() - 66) : path;
  }
  return text;
}

void OpenFolder(AppState& state, const std::string& folder) {
  Project& project = state.project;
  project.RootCaption = state.strings[Slot::RootCaption];
  project.FileCount = 0;
  state.Busy = true;

  project.ProjectFolder = WithTrailingSeparator(folder);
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

  ScanFolder(state, project.ProjectFolder, project.Folders.Root.get());

  if (project.StopRequested) {
    project.StopRequested = false;
    state.ui->SetWaitCursor(false);
    project.Folders.Root.reset();
    state.ui->SetStatus(
        0, state.strings[Slot::OpenedFolder] + " " + state.strings[Slot::FolderNotSelected]);
    project.ScannedFiles.clear();
    state.Busy = false;
    ++project.Revisions.FolderTree;
    RefreshCommands(state);
    return;
  }

  FillFileList(project, *state.shell, project.ProjectFolder);

  TreeItem* root = project.Folders.Root.get();
  root->Picture = root->HasChildren() ? 0 : 1;
  root->Expanded = root->HasChildren();
  project.Folders.Shown = root;

  state.ui->SetWaitCursor(false);
  state.Busy = false;

  state.ui->SetStatus(0, StatusPathText(state.strings[Slot::OpenedFolder], project.ProjectFolder));
  if (project.Indexing != IndexingType::OnlySelected) {
    ReclassifyByIndexingType(state);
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
  if (project.Index.Enabled) {
    project.ScannedFiles.clear();
    EmptyEntryLists(state);
    project.Folders.Root.reset();
    project.Folders.Shown = nullptr;
    project.RootCaption = state.strings[Slot::RootCaption];
    ShowLoneRoot(state);
    ForgetIndexSelection(state.project);
    ++project.Revisions.IndexTree;
    ++project.Revisions.FolderTree;
    auto& boxes = state.controls.TypeBoxes;
    if (IsHhcKind(project.Output)) {
      boxes.fill(false);
      state.controls.FilterButton = false;
    } else {
      boxes.fill(true);
      state.controls.FilterButton = project.Types[TypeBox::AllTypes];
    }
    boxes[static_cast<std::size_t>(TypeBox::Html)] = true;
    state.controls.IndexingRadios = true;
    state.controls.OutputRadios = true;
    ++project.Revisions.Options;
  }
  OpenFolder(state, project.ProjectFolder);
  ReclassifyByIndexingType(state);
  RefreshChecks(project);
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;
  RefreshCommands(state);
}

namespace {

// A backslash would read as a separator in every relative path; a line end
// would split the project file's line and the page's link.
bool IsIndexableName(std::string_view name) {
  return name.find_first_of("\\\n\r") == std::string_view::npos;
}

std::string SkippedNamesText(const std::vector<std::string>& names) {
  std::string text = std::to_string(names.size()) +
                     (names.size() == 1 ? " name was" : " names were") +
                     " left out: a backslash, line feed or carriage return in a name cannot be "
                     "indexed.";
  for (const std::string& name : names) {
    text += "\n  ";
    for (char c : name) {
      text += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    }
  }
  return text;
}

// A subfolder that could not be opened, with the system's reason.
struct UnreadableFolder {
  std::string RelativePath;
  int Error = 0;
};

// A folder that vanished or was swapped for a link while the walk ran is not
// worth a word; any other refusal (permissions, name limits) is.
bool IsWorthReporting(int error) { return error != ENOENT && error != ELOOP && error != ENOTDIR; }

std::string UnreadableFoldersText(const std::vector<UnreadableFolder>& folders) {
  std::string text = std::to_string(folders.size()) +
                     (folders.size() == 1 ? " folder was" : " folders were") +
                     " left out: it could not be read.";
  for (const UnreadableFolder& folder : folders) {
    text += "\n  " + folder.RelativePath + ": " + std::strerror(folder.Error);
  }
  return text;
}

// What a walk left out, for the warnings at its end.
struct LeftOut {
  std::vector<std::string> names;
  std::vector<UnreadableFolder> folders;
};

// The walk behind ScanFolder. Subfolders are opened through their parent.
// `relativeFolder` (backslash-separated, ending in a backslash or empty) is a
// buffer the recursion extends and restores, so a file costs one string: its
// ScannedFiles element.
void ScanFolderInto(AppState& state, const OpenedFolder& opened, std::string& relativeFolder,
                    TreeItem* parent, LeftOut& leftOut) {
  Project& project = state.project;
  if (project.StopRequested) return;
  if (!opened.IsOpen()) {
    if (IsWorthReporting(opened.OpenError())) {
      leftOut.folders.push_back({relativeFolder, opened.OpenError()});
    }
    return;
  }

  std::vector<FolderEntry> entries = opened.List();
  SortListing(entries);

  const bool filterMatchesAll = project.TypeFilter == "*.*";
  const std::size_t relativeLength = relativeFolder.size();
  int counter = 0;
  for (const FolderEntry& entry : entries) {
    if (++counter > kEntriesBetweenEvents) {
      counter = 0;
      ShowLoadedFiles(state);
    }
    if (project.StopRequested) return;
    if (!IsIndexableName(entry.Name)) {
      leftOut.names.push_back(relativeFolder + entry.Name);
      continue;
    }

    if (entry.IsFolder) {
      TreeItem* item = InsertFolderItem(parent, entry.Name);
      relativeFolder.append(entry.Name).push_back('\\');
      ScanFolderInto(state, opened.Subfolder(entry.Name), relativeFolder, item, leftOut);
      relativeFolder.resize(relativeLength);
      continue;
    }

    ++project.FileCount;
    std::string element;
    element.reserve(1 + relativeLength + entry.Name.size());
    element += StateCode::NotEligible;
    element += relativeFolder;
    element += entry.Name;
    const std::string_view relative = std::string_view(element).substr(1);
    if (filterMatchesAll ? !Extension(relative).empty()
                         : MatchesTypeFilter(relative, project.TypeFilter)) {
      element[0] = ScanTimeCode(project.Indexing, relative);
    }
    project.ScannedFiles.push_back(std::move(element));
  }
  ShowLoadedFiles(state);
}

}  // namespace

void ScanFolder(AppState& state, const std::string& folderPath, TreeItem* parent) {
  std::string folder = folderPath;
  const std::string doubled(2, NativeSeparator());
  if (const auto at = folder.find(doubled); at != std::string::npos) folder.erase(at, 1);
  if (folder.empty() || folder.back() != NativeSeparator()) folder += NativeSeparator();

  // The folder's path below ProjectFolder, with backslashes.
  const std::string& projectFolder = state.project.ProjectFolder;
  std::string relativeFolder =
      StartsWith(folder, projectFolder) ? folder.substr(projectFolder.size()) : std::string();
  for (char& c : relativeFolder) {
    if (c == NativeSeparator()) c = '\\';
  }
  LeftOut leftOut;
  ScanFolderInto(state, OpenedFolder(folder), relativeFolder, parent, leftOut);
  if (state.project.StopRequested) return;
  if (!leftOut.names.empty()) {
    state.ui->ShowMessage(SkippedNamesText(leftOut.names), MessageIcon::Warning);
  }
  if (!leftOut.folders.empty()) {
    state.ui->ShowMessage(UnreadableFoldersText(leftOut.folders), MessageIcon::Warning);
  }
}

}  // namespace veltrix
