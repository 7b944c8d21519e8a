/*
 * Tracks the index tree's selected item and turns it into what the views show: the status panel
 * text, the item command flags and open or closed folder pictures. UpdateSelection is the hub. The
 * arrow-key walkers work out a target and hand it there, and a null target falls through to
 * ClearSelection and DisableItemCommands. Changes are published by bumping
 * Revisions.IndexSelection, IndexTree or Commands; SetSelected and SetPicture bump only when a
 * value really changes. DisplayPath and FindByDisplayPath form a round trip, so callers can find
 * an item again after the tree is rebuilt.
 */
#include "project/index/IndexSelection.h"

#include <vector>

#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "project/FolderScan.h"
#include "project/index/IndexTree.h"
#include "project/index/TitlePath.h"

namespace veltrix {

namespace {

// The command table reads the flags of the selected item.
void ApplyItemCommands(Project& project, const ItemCommandFlags& flags) {
  project.Index.SelectionCommands = flags;
  ++project.Revisions.Commands;
}

void SetSelected(Project& project, TreeItem* item) {
  IndexTree& tree = project.Index;
  // Reselecting the same item bumps no revision, so views are not asked to re-read for nothing.
  if (tree.Selected == item) return;
  tree.Selected = item;
  ++project.Revisions.IndexSelection;
}

std::int64_t ClosedPicture(const Settings& settings, std::int64_t picture) {
  if (!settings.UseImage) return FolderPictureImageOff;
  // Open pictures are odd and the closed one is the even number just below: a picture of 4 or 5
  // gives open 5 and closed 4.
  return OpenFolderPicture(settings, picture) - 1;
}

void SetPicture(Project& project, TreeItem* item, std::int64_t picture) {
  if (item->Picture == picture) return;
  item->Picture = picture;
  ++project.Revisions.IndexTree;
}

bool IsVisible(const TreeItem* item) {
  // Only ancestors are checked, so the root always counts as visible.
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

ItemCommandFlags SelectionCommandsFor(const Project& project, const TreeItem* item) {
  ItemCommandFlags flags;
  if (item == nullptr) return flags;
  if (item->Parent == nullptr) {
    flags.Edit = project.Output != OutputKind::Hhc;
    return flags;
  }
  flags.MoveUp = item->PreviousSibling() != nullptr;
  flags.MoveDown = item->NextSibling() != nullptr;
  flags.MoveRight = !item->HasChildren();
  // Left is allowed for an item with children, or for one whose parent is not the root.
  flags.MoveLeft = item->Parent->Parent != nullptr || item->HasChildren();
  flags.Edit = true;
  flags.Delete = true;
  return flags;
}

std::string SelectionStatusText(const Project& project, const InterfaceStrings& strings,
                                const TreeItem* item) {
  const std::string& label = strings[Slot::FilePath];
  // The root and items with children have no file, so only the label is shown.
  if (item == nullptr || item->Parent == nullptr || item->HasChildren()) return label;
  const EntryLists& entries = project.Entries;
  const std::size_t index = FindEntry(entries, ItemTitlePath(item, false));
  // A title that matches no entry, or a paths list shorter than the titles, falls back to the bare
  // label.
  if (index >= entries.size() || index >= entries.EntryPaths.size()) return label;
  const std::string_view relative = entries.EntryPaths[index];
  const std::string full = NativePath(project.ProjectFolder, relative);
  // A file that exists shows its full path under the project folder; a missing one shows the
  // relative path as stored.
  return StatusPathText(label, FileExists(full) ? full : relative);
}

void UpdateSelection(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui, TreeItem* item) {
  if (item == nullptr) return ClearSelection(project, strings, ui);
  ui.SetStatus(StatusPanel::Path, SelectionStatusText(project, strings, item));
  ApplyItemCommands(project, SelectionCommandsFor(project, item));
  SetSelected(project, item);
  // Leaves keep their picture; a folder's picture is brought in line with its current expansion.
  if (item->HasChildren()) {
    SetPicture(project, item,
               item->Expanded ? OpenFolderPicture(settings, item->Picture)
                              : ClosedPicture(settings, item->Picture));
  }
}

void ClearSelection(Project& project, const InterfaceStrings& strings, Ui& ui) {
  ui.SetStatus(StatusPanel::Path, strings[Slot::FilePath]);
  DisableItemCommands(project);
}

void DisableItemCommands(Project& project) {
  SetSelected(project, nullptr);
  ApplyItemCommands(project, ItemCommandFlags{});
}

void SelectPreviousVisible(Project& project, const Settings& settings,
                           const InterfaceStrings& strings, Ui& ui) {
  TreeItem* item = project.Index.Selected;
  if (item == nullptr || item->Parent == nullptr) return;
  TreeItem* previous = item->PreviousSibling();
  // The item just before is the previous sibling's deepest last expanded descendant: a collapsed
  // previous folder is selected itself, an expanded one yields its last visible child. With no
  // previous sibling, the parent comes just before.
  UpdateSelection(project, settings, strings, ui,
                  previous != nullptr ? LastVisibleIn(previous) : item->Parent);
}

void SelectNextVisible(Project& project, const Settings& settings, const InterfaceStrings& strings,
                       Ui& ui) {
  TreeItem* item = project.Index.Selected;
  // A hidden item has no place in the visible order, so nothing happens.
  if (item == nullptr || !IsVisible(item)) return;
  if (item->Expanded && item->HasChildren()) {
    return UpdateSelection(project, settings, strings, ui, item->Children.front().get());
  }
  // Climbs until the item or an ancestor has a next sibling; reaching the root without one means
  // the item is last visible.
  for (TreeItem* at = item; at->Parent != nullptr; at = at->Parent) {
    if (TreeItem* next = at->NextSibling())
      return UpdateSelection(project, settings, strings, ui, next);
  }
}

void ItemDoubleClicked(Project& project, const Settings& settings, TreeItem* item) {
  if (item == nullptr || !item->HasChildren()) return;
  SetPicture(project, item,
             item->Expanded ? ClosedPicture(settings, item->Picture)
                            : OpenFolderPicture(settings, item->Picture));
}

void SetItemExpanded(Project& project, TreeItem* item, bool expanded) {
  if (item == nullptr || item->Expanded == expanded) return;
  item->Expanded = expanded;
  ++project.Revisions.IndexTree;
}

void ExpandAll(Project& project, const Settings& settings) {
  TreeItem* root = project.Index.Root.get();
  if (root == nullptr) return;
  // ExpandFrom goes on through the following siblings, so starting at the
  // first folder expands every one of them.
  for (const auto& child : root->Children) {
    if (child->HasChildren()) {
      ExpandFrom(project, settings, child.get());
      break;
    }
  }
  // ExpandFrom already bumps this when a folder exists; this bump also covers a root without
  // folders.
  ++project.Revisions.IndexTree;
}

void CollapseAll(Project& project, const Settings& settings) {
  TreeItem* root = project.Index.Root.get();
  if (root == nullptr) return;
  // Every folder below the root, parents before children; collapsing runs
  // backwards, so each folder closes after everything inside it.
  std::vector<TreeItem*> folders;
  for (const auto& child : root->Children) {
    if (child->HasChildren()) folders.push_back(child.get());
  }
  // Appending while walking the growing list gives breadth-first order.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    for (const auto& child : folders[i]->Children) {
      if (child->HasChildren()) folders.push_back(child.get());
    }
  }
  // Reverse breadth-first order puts each folder after its descendants; pictures are set directly,
  // so only the bump below reports the change.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    (*it)->Expanded = false;
    (*it)->Picture = ClosedPicture(settings, (*it)->Picture);
  }
  ++project.Revisions.IndexTree;
}

TreeItem* FindByDisplayPath(const Project& project, std::string_view displayPath) {
  TreeItem* item = project.Index.Root.get();
  // The root's caption is free text and may itself hold a backslash.
  if (item == nullptr || !displayPath.starts_with(item->Text)) return nullptr;
  // For a root "Root", the path "Root\A\B" consumes "Root", then matches child "A" and its child
  // "B".
  displayPath.remove_prefix(item->Text.size());
  while (!displayPath.empty()) {
    // Also rejects a caption that merely prefixes the path, such as "Rootx\A" against the root
    // "Root".
    if (displayPath.front() != '\\') return nullptr;
    displayPath.remove_prefix(1);
    // When find returns npos, substr takes the rest, so the last segment needs no trailing
    // backslash.
    const std::string_view text = displayPath.substr(0, displayPath.find('\\'));
    TreeItem* next = nullptr;
    for (const auto& child : item->Children) {
      // The first child with that text wins, so a later child of the same text is never reached.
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
  // Collects the item and its ancestors up to the root, then joins them from the root down; a null
  // item gives an empty string.
  for (const TreeItem* at = item; at != nullptr; at = at->Parent) chain.push_back(at);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '\\';
    path += (*it)->Text;
  }
  return path;
}

}  // namespace veltrix
