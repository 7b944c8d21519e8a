#include "project/FolderScan.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/FolderListing.h"
#include "project/AddressBar.h"
#include "project/NaturalOrder.h"
#include "project/Text.h"
#include "project/index/IndexPhase.h"

namespace veltrix {
namespace {

constexpr std::array<std::string_view, 5> kBoxMasks = {
    "*.htm;*.html;",
    "*.gif;*.jpg;*.jpeg;*.png;*.bmp;",
    "*.mp3;*.midi;*.rv;*.mpeg;*.wmv;*.asf;*.mid;*.avi;*.mov;*.mpg;*.wma;*.wmf;*.ra;*.rm;*.qt;"
    "*.divx;*.ogg;",
    "*.txt;*.rtf;*.doc;*.xls;*.ppt;*.pdf;",
    "*.exe;*.zip;*.rar;*.arj;*.bz2;*.msi;",
};

// How often a folder's walk lets events run: after every 51 entries.
constexpr int kEntriesBetweenEvents = 50;

// The extension of the last path component, dot included; empty when none.
std::string_view Extension(std::string_view relativePath) {
  const std::size_t nameStart = relativePath.find_last_of('\\') + 1;  // npos + 1 == 0
  const std::size_t dot = relativePath.rfind('.');
  if (dot == std::string_view::npos || dot < nameStart) return {};
  return relativePath.substr(dot);
}

// The folder part of a relative path, trailing backslash included.
std::string_view FolderPart(std::string_view relativePath) {
  const std::size_t slash = relativePath.rfind('\\');
  return slash == std::string_view::npos ? std::string_view{} : relativePath.substr(0, slash + 1);
}

bool InSavedPageFolder(std::string_view folderPart) {
  return folderPart.find("_files\\") != std::string_view::npos ||
         folderPart.find(".files\\") != std::string_view::npos;
}

// The code a file matching TypeFilter gets at scan time.
char ScanTimeCode(IndexingType indexing, std::string_view relativePath) {
  switch (indexing) {
    case IndexingType::OnlySelected:
      return '0';
    case IndexingType::AllInSelectedFolder:
      return FolderPart(relativePath).empty() ? '1' : '0';
    case IndexingType::AllWithoutFiles:
      return InSavedPageFolder(FolderPart(relativePath)) ? '2' : '1';
    case IndexingType::All:
      return '1';
  }
  return '0';
}

// The code a selectable file gets when the indexing type is recomputed. The
// "_files" test looks at the folder below ProjectFolder, lower-cased, so the
// project folder's own name never matters.
char RecomputedCode(IndexingType indexing, std::string_view relativePath) {
  switch (indexing) {
    case IndexingType::AllInSelectedFolder:
      return FolderPart(relativePath).empty() ? '1' : '0';
    case IndexingType::AllWithoutFiles:
      return InSavedPageFolder(ToLowerAscii(FolderPart(relativePath))) ? '0' : '1';
    case IndexingType::All:
    case IndexingType::OnlySelected:
      return '1';
  }
  return '1';
}

std::string DisplayName(const std::string& folder) {
  std::string_view path(folder);
  while (path.size() > 1 && path.back() == NativeSeparator()) path.remove_suffix(1);
  const std::size_t slash = path.rfind(NativeSeparator());
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.empty() ? std::string_view(folder) : name);
}

void ShowLoadedFiles(AppState& state) {
  state.ui->SetStatus(0, state.strings[145] + " " + std::to_string(state.project.FileCount));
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

void ForEachItem(TreeItem* item, const auto& visit) {
  visit(item);
  for (auto& child : item->Children) ForEachItem(child.get(), visit);
}

// Leaves the index phase when a folder is opened over an open index.
void LeaveIndexPhase(AppState& state) {
  state.project.ScannedFiles.clear();
  EmptyEntryLists(state);
  ShowLoneRoot(state);
  for (Command c : {Command::CreateIndexingProject, Command::EditItem, Command::DeleteItem,
                    Command::TransformToSimpleList, Command::MoveUp, Command::MoveDown,
                    Command::MoveRight, Command::MoveLeft, Command::Undo, Command::Redo,
                    Command::StartIndexing, Command::StopIndexing, Command::ViewOutputFile}) {
    state.commands.EnableToolbar(c, false);
  }
  state.commands.EnableMenu(Command::ViewOutputFile, false);
  if (state.project.Output != OutputKind::Hhc) state.controls.TypeBoxes.fill(true);
  state.controls.IndexingRadios = true;
  state.controls.OutputRadios = true;
}

}  // namespace

std::string_view TypeBoxMasks(TypeBox box) {
  const auto index = static_cast<std::size_t>(box);
  return index < kBoxMasks.size() ? kBoxMasks[index] : std::string_view("*.*");
}

std::string TypeFilterFromBoxes(const TypeBoxes& boxes) {
  if (boxes[TypeBox::AllTypes]) return "*.*";
  std::string filter;
  for (std::size_t i = 0; i < kBoxMasks.size(); ++i) {
    if (boxes.Checked[i]) filter += kBoxMasks[i];
  }
  return filter;
}

bool MatchesTypeFilter(std::string_view relativePath, std::string_view typeFilter) {
  const std::string_view extension = Extension(relativePath);
  if (extension.empty()) return false;
  if (typeFilter == "*.*") return true;
  // ".ext;" lower-cased; the filter is searched for it once per scanned file.
  std::string needle(extension.size() + 1, ';');
  for (std::size_t i = 0; i < extension.size(); ++i) needle[i] = ToLowerAscii(extension[i]);
  return typeFilter.find(needle) != std::string_view::npos;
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
  project.RootCaption = state.strings[1];
  project.FileCount = 0;
  state.Busy = true;

  project.ProjectFolder = WithTrailingSeparator(folder);
  if (project.Index.Enabled) LeaveIndexPhase(state);
  PushAddress(project.AddressBar, project.ProjectFolder);
  project.CurrentFolder = project.ProjectFolder;

  project.IndexExists = false;
  state.ui->SetWaitCursor(true);
  project.ScannedFiles.clear();

  project.Folders.Root = std::make_unique<TreeItem>();
  project.Folders.Root->Text = DisplayName(project.ProjectFolder);
  project.Folders.Root->Picture = 1;
  project.Folders.Shown = nullptr;
  project.StopRequested = false;

  ScanFolder(state, project.ProjectFolder, project.Folders.Root.get());

  if (project.StopRequested) {
    project.StopRequested = false;
    state.ui->SetWaitCursor(false);
    project.Folders.Root.reset();
    state.ui->SetStatus(0, state.strings[55] + " " + state.strings[54]);
    project.ScannedFiles.clear();
    state.Busy = false;
    return;
  }

  TreeItem* root = project.Folders.Root.get();
  root->Picture = root->HasChildren() ? 0 : 1;
  root->Expanded = root->HasChildren();
  project.Folders.Shown = root;

  state.commands.Enable(Command::CreateIndexingProject, true);
  state.commands.EnableMenu(Command::HelpTopics, true);
  state.commands.EnableMenu(Command::ExpandAll, false);
  state.commands.EnableMenu(Command::CollapseAll, false);
  UpdateCreateCommand(state);
  state.ui->SetWaitCursor(false);
  state.Busy = false;

  state.ui->SetStatus(0, StatusPathText(state.strings[55], project.ProjectFolder));
  if (project.Indexing != IndexingType::OnlySelected) ReclassifyByIndexingType(state);
}

void ReopenFolder(AppState& state) {
  Project& project = state.project;
  if (!FolderHasEntries(project.ProjectFolder)) {
    return;
  }
  project.IndexExists = false;
  if (project.Index.Enabled) {
    project.ScannedFiles.clear();
    EmptyEntryLists(state);
    project.Folders.Root.reset();
    project.Folders.Shown = nullptr;
    project.RootCaption = state.strings[1];
    ShowLoneRoot(state);
    for (Command c :
         {Command::ReopenFolder, Command::CreateIndexingProject, Command::EditItem,
          Command::DeleteItem, Command::TransformToSimpleList, Command::MoveUp, Command::MoveDown,
          Command::MoveRight, Command::MoveLeft, Command::Undo, Command::Redo,
          Command::StartIndexing, Command::StopIndexing, Command::ViewOutputFile}) {
      state.commands.EnableToolbar(c, false);
    }
    for (Command c : {Command::ViewOutputFile, Command::ExpandAll, Command::CollapseAll}) {
      state.commands.EnableMenu(c, false);
    }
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
    state.commands.EnableMenu(Command::ReopenFolder, false);
  }
  OpenFolder(state, project.ProjectFolder);
  ReclassifyByIndexingType(state);
}

namespace {

// The walk behind ScanFolder. Subfolders are opened through their parent.
// `relativeFolder` (backslash-separated, ending in a backslash or empty) is a
// buffer the recursion extends and restores, so a file costs one string: its
// ScannedFiles element.
void ScanFolderInto(AppState& state, const OpenedFolder& opened, std::string& relativeFolder,
                    TreeItem* parent) {
  Project& project = state.project;
  if (project.StopRequested) return;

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
    // A backslash would read as a separator in every relative path.
    if (entry.Name.find('\\') != std::string::npos) continue;

    if (entry.IsFolder) {
      TreeItem* item = InsertFolderItem(parent, entry.Name);
      relativeFolder.append(entry.Name).push_back('\\');
      ScanFolderInto(state, opened.Subfolder(entry.Name), relativeFolder, item);
      relativeFolder.resize(relativeLength);
      continue;
    }

    ++project.FileCount;
    std::string element;
    element.reserve(1 + relativeLength + entry.Name.size());
    element += '2';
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
  ScanFolderInto(state, OpenedFolder(folder), relativeFolder, parent);
}

void ReclassifyByType(AppState& state) {
  Project& project = state.project;
  const bool all = project.TypeFilter == "*.*";
  for (std::string& element : project.ScannedFiles) {
    if (element.empty()) continue;
    const std::string_view path = std::string_view(element).substr(1);
    if (all) {
      if (element[0] == '2') element[0] = '0';
    } else if (!MatchesTypeFilter(path, project.TypeFilter)) {
      element[0] = '2';
    } else if (element[0] == '2') {
      element[0] = '0';
    }
  }
  ReclassifyByIndexingType(state);
}

void ReclassifyByIndexingType(AppState& state) {
  Project& project = state.project;
  if (project.Indexing == IndexingType::OnlySelected) return;
  for (std::string& element : project.ScannedFiles) {
    if (element.empty() || element[0] == '2') continue;
    element[0] = RecomputedCode(project.Indexing, std::string_view(element).substr(1));
  }
  MarkFolderTree(state);
}

void MarkFolderTree(AppState& state) {
  Project& project = state.project;
  TreeItem* root = project.Folders.Root.get();
  if (root == nullptr) return;
  TreeItem* shown = project.Folders.Shown != nullptr ? project.Folders.Shown : root;

  ForEachItem(root, [](TreeItem* item) {
    if (item->Picture == 0 || item->Picture == 2 || item->Picture == 3) item->Picture = 1;
  });

  // Each folder is followed once, whatever the number of selected files in it.
  std::unordered_map<const TreeItem*, std::unordered_map<std::string_view, TreeItem*>> children;
  auto childNamed = [&children](TreeItem* item, std::string_view name) -> TreeItem* {
    auto [slot, created] = children.try_emplace(item);
    if (created) {
      // The first child with a given text is the one found.
      for (auto& child : item->Children) slot->second.try_emplace(child->Text, child.get());
    }
    const auto found = slot->second.find(name);
    return found == slot->second.end() ? nullptr : found->second;
  };
  std::unordered_set<std::string_view> followedFolders;
  std::string_view lastFolder;
  bool anySelected = false;
  for (const std::string& element : project.ScannedFiles) {
    if (element.empty() || element[0] != '1') continue;
    anySelected = true;
    const std::string_view folderPart = FolderPart(std::string_view(element).substr(1));
    // Files of a folder stand together: most repeat the folder just followed.
    if (folderPart == lastFolder) continue;
    lastFolder = folderPart;
    if (!followedFolders.insert(folderPart).second) continue;
    TreeItem* item = root;
    std::string_view rest = folderPart;
    while (!rest.empty()) {
      const std::size_t slash = rest.find('\\');
      item = childNamed(item, rest.substr(0, slash));
      if (item == nullptr) break;
      if (item->Picture == 1) item->Picture = 3;
      rest.remove_prefix(slash + 1);
    }
  }
  if (anySelected) root->Picture = 3;
  shown->Picture = shown->Picture == 3 ? 2 : 0;
}

void UpdateCreateCommand(AppState& state) {
  bool anySelected = false;
  for (const std::string& element : state.project.ScannedFiles) {
    if (!element.empty() && element[0] == '1') {
      anySelected = true;
      break;
    }
  }
  state.commands.Enable(Command::CreateIndexingProject, anySelected);
}

}  // namespace veltrix
