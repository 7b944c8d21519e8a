#include "project/index/IndexSelection.h"

#include <vector>

#include "platform/Files.h"
#include "project/FolderScan.h"
#include "project/index/IndexTree.h"
#include "project/index/TitlePath.h"

namespace veltrix {

namespace {

constexpr int FilePathLabel = 144;

constexpr Command ItemCommands[] = {Command::MoveUp,   Command::MoveDown, Command::MoveRight,
                                    Command::MoveLeft, Command::EditItem, Command::DeleteItem};

void ApplyItemCommands(AppState& state, const ItemCommandFlags& flags) {
  state.project.Index.SelectionCommands = flags;
  const bool on[] = {flags.MoveUp,   flags.MoveDown, flags.MoveRight,
                     flags.MoveLeft, flags.Edit,     flags.Delete};
  for (std::size_t i = 0; i < std::size(ItemCommands); ++i)
    state.commands.Enable(ItemCommands[i], on[i]);
  ++state.project.Revisions.Commands;
}

void SetSelected(AppState& state, TreeItem* item) {
  IndexTree& tree = state.project.Index;
  if (tree.Selected == item) return;
  tree.Selected = item;
  ++state.project.Revisions.IndexSelection;
}

std::int64_t ClosedPicture(const AppState& state, std::int64_t picture) {
  if (!state.settings.UseImage) return FolderPictureImageOff;
  return OpenFolderPicture(state, picture) - 1;
}

void SetPicture(AppState& state, TreeItem* item, std::int64_t picture) {
  if (item->Picture == picture) return;
  item->Picture = picture;
  ++state.project.Revisions.IndexTree;
}

bool IsVisible(const TreeItem* item) {
  for (const TreeItem* at = item->Parent; at != nullptr; at = at->Parent) {
    if (!at->Expanded) return false;
  }
  return true;
}

// The last visible item of the subtree under `item`.
TreeItem* LastVisibleIn(TreeItem* item) {
  while (item->Expanded && item->HasChildren()) item = item->Children.back().get();
  return item;
}

}  // namespace

ItemCommandFlags SelectionCommandsFor(const AppState& state, const TreeItem* item) {
  ItemCommandFlags flags;
  if (item == nullptr) return flags;
  if (item->Parent == nullptr) {
    flags.Edit = state.project.Output != OutputKind::Hhc;
    return flags;
  }
  flags.MoveUp = item->PreviousSibling() != nullptr;
  flags.MoveDown = item->NextSibling() != nullptr;
  flags.MoveRight = !item->HasChildren();
  flags.MoveLeft = item->Parent->Parent != nullptr || item->HasChildren();
  flags.Edit = true;
  flags.Delete = true;
  return flags;
}

std::string SelectionStatusText(const AppState& state, const TreeItem* item) {
  const std::string& label = state.strings[FilePathLabel];
  if (item == nullptr || item->Parent == nullptr || item->HasChildren()) return label;
  const EntryLists& entries = state.project.Entries;
  const std::size_t index = FindEntry(entries, ItemTitlePath(item, false));
  if (index >= entries.size() || index >= entries.EntryPaths.size()) return label;
  const std::string& relative = entries.EntryPaths[index];
  const std::string full = NativePath(state.project.ProjectFolder, relative);
  return StatusPathText(label, FileExists(full) ? full : relative);
}

void UpdateSelection(AppState& state, TreeItem* item) {
  if (item == nullptr) return ClearSelection(state);
  state.ui->SetStatus(0, SelectionStatusText(state, item));
  ApplyItemCommands(state, SelectionCommandsFor(state, item));
  SetSelected(state, item);
  if (item->HasChildren()) {
    SetPicture(state, item,
               item->Expanded ? OpenFolderPicture(state, item->Picture)
                              : ClosedPicture(state, item->Picture));
  }
}

void ClearSelection(AppState& state) {
  state.ui->SetStatus(0, state.strings[FilePathLabel]);
  DisableItemCommands(state);
}

void DisableItemCommands(AppState& state) {
  SetSelected(state, nullptr);
  ApplyItemCommands(state, ItemCommandFlags{});
}

void SelectPreviousVisible(AppState& state) {
  TreeItem* item = state.project.Index.Selected;
  if (item == nullptr || item->Parent == nullptr) return;
  TreeItem* previous = item->PreviousSibling();
  UpdateSelection(state, previous != nullptr ? LastVisibleIn(previous) : item->Parent);
}

void SelectNextVisible(AppState& state) {
  TreeItem* item = state.project.Index.Selected;
  if (item == nullptr || !IsVisible(item)) return;
  if (item->Expanded && item->HasChildren()) {
    return UpdateSelection(state, item->Children.front().get());
  }
  for (TreeItem* at = item; at->Parent != nullptr; at = at->Parent) {
    if (TreeItem* next = at->NextSibling()) return UpdateSelection(state, next);
  }
}

void ItemDoubleClicked(AppState& state, TreeItem* item) {
  if (item == nullptr || !item->HasChildren()) return;
  SetPicture(state, item,
             item->Expanded ? ClosedPicture(state, item->Picture)
                            : OpenFolderPicture(state, item->Picture));
}

void SetItemExpanded(AppState& state, TreeItem* item, bool expanded) {
  if (item == nullptr || item->Expanded == expanded) return;
  item->Expanded = expanded;
  ++state.project.Revisions.IndexTree;
}

void ExpandAll(AppState& state) {
  TreeItem* root = state.project.Index.Root.get();
  if (root == nullptr) return;
  // ExpandFrom goes on through the following siblings, so starting at the
  // first folder expands every one of them.
  for (const auto& child : root->Children) {
    if (child->HasChildren()) {
      ExpandFrom(state, child.get());
      break;
    }
  }
  ++state.project.Revisions.IndexTree;
}

void CollapseAll(AppState& state) {
  TreeItem* root = state.project.Index.Root.get();
  if (root == nullptr) return;
  // Every folder below the root, parents before children; collapsing runs
  // backwards, so each folder closes after everything inside it.
  std::vector<TreeItem*> folders;
  for (const auto& child : root->Children) {
    if (child->HasChildren()) folders.push_back(child.get());
  }
  for (std::size_t i = 0; i < folders.size(); ++i) {
    for (const auto& child : folders[i]->Children) {
      if (child->HasChildren()) folders.push_back(child.get());
    }
  }
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    (*it)->Expanded = false;
    (*it)->Picture = ClosedPicture(state, (*it)->Picture);
  }
  ++state.project.Revisions.IndexTree;
}

TreeItem* FindByDisplayPath(const AppState& state, std::string_view displayPath) {
  TreeItem* item = state.project.Index.Root.get();
  // The root's caption is free text and may itself hold a backslash.
  if (item == nullptr || !displayPath.starts_with(item->Text)) return nullptr;
  displayPath.remove_prefix(item->Text.size());
  while (!displayPath.empty()) {
    if (displayPath.front() != '\\') return nullptr;
    displayPath.remove_prefix(1);
    const std::string_view text = displayPath.substr(0, displayPath.find('\\'));
    TreeItem* next = nullptr;
    for (const auto& child : item->Children) {
      if (child->Text == text) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    item = next;
    displayPath.remove_prefix(text.size());
  }
  return item;
}

std::string DisplayPath(const TreeItem* item) {
  std::vector<const TreeItem*> chain;
  for (const TreeItem* at = item; at != nullptr; at = at->Parent) chain.push_back(at);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '\\';
    path += (*it)->Text;
  }
  return path;
}

}  // namespace veltrix
