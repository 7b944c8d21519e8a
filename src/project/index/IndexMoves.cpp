#include "project/index/IndexMoves.h"

#include <string>

#include "project/index/EntryListEdits.h"
#include "project/index/History.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "project/index/TitlePath.h"

namespace veltrix {

namespace {

// Where the entries of `q` end in the lists: after a folder's run, after a
// topic's own entry. `fallback` when they cannot be found (an emptied folder
// has none, so whatever moves after it keeps its place in the lists).
std::size_t EndOfEntries(const EntryLists& entries, const TreeItem* q, std::size_t fallback) {
  if (IsFolderByPicture(q)) {
    const EntrySpan span = EntryRange(entries, ItemTitlePath(q, true));
    return span.count == 0 ? fallback : span.first + span.count;
  }
  const std::size_t index = FindEntry(entries, ItemTitlePath(q, false));
  return index < entries.size() ? index + 1 : fallback;
}

// Moves the entries of `p` to just after those of `q`, its next sibling.
// False when p's entries cannot be found.
bool MoveEntriesAfter(EntryLists& entries, const TreeItem* p, const TreeItem* q) {
  EntrySpan run;
  if (IsFolderByPicture(p)) {
    run = EntryRange(entries, ItemTitlePath(p, true));
    if (run.count == 0) return true;  // an emptied folder: only its item moves
  } else {
    run.first = FindEntry(entries, ItemTitlePath(p, false));
    if (run.first >= entries.size()) return false;
    run.count = 1;
  }
  MoveEntries(entries, run.first, run.count, EndOfEntries(entries, q, run.first + run.count));
  return true;
}

void MoveSelection(Project& project, const Settings& settings, const InterfaceStrings& strings,
                   Ui& ui, bool down) {
  TreeItem* selected = project.Index.Selected;
  if (selected == nullptr || selected->Parent == nullptr) return;
  PushHistory(project);
  TreeItem* sibling = down ? selected->NextSibling() : selected->PreviousSibling();
  if (sibling == nullptr) return;
  TreeItem* p = down ? selected : sibling;
  TreeItem* q = down ? sibling : selected;
  if (!MoveEntriesAfter(project.Entries, p, q)) return;

  // The item itself moves, so a view's hold on it, its look and its contents
  // stay as they were.
  TreeItem* parent = p->Parent;
  std::unique_ptr<TreeItem> moved = parent->TakeChild(p->IndexInParent());
  parent->InsertChild(q->IndexInParent() + 1, std::move(moved));
  if (IsFolderByPicture(p)) ExpandFrom(project, settings, p);
  ++project.Revisions.IndexTree;
  UpdateSelection(project, settings, strings, ui, selected);
}

void RebuildAndSelect(Project& project, const Settings& settings, const InterfaceStrings& strings,
                      Ui& ui, const std::string& displayPath) {
  RebuildIndexTree(project, settings);
  ExpandFrom(project, settings, project.Index.Root.get());
  if (TreeItem* found = FindByDisplayPath(project, displayPath)) {
    UpdateSelection(project, settings, strings, ui, found);
  } else {
    DisableItemCommands(project);
  }
}

}  // namespace

void MoveSelectionUp(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui) {
  MoveSelection(project, settings, strings, ui, false);
}

void MoveSelectionDown(Project& project, const Settings& settings, const InterfaceStrings& strings,
                       Ui& ui) {
  MoveSelection(project, settings, strings, ui, true);
}

void MoveSelectionRight(Project& project, const Settings& settings, const InterfaceStrings& strings,
                        Ui& ui) {
  TreeItem* selected = project.Index.Selected;
  if (selected == nullptr || selected->Parent == nullptr || !IsTopicByPicture(selected)) return;
  PushHistory(project);
  EntryLists& entries = project.Entries;
  const std::string title = ItemTitlePath(selected, false);
  const std::string& name = selected->Text;
  const TreeItem* parent = selected->Parent;
  const std::string enclosing = ItemTitlePath(parent, true);

  // Under the root the empty prefix takes every entry from the topic on.
  const EntrySpan affected = EntryRangeAt(entries, title, enclosing);
  if (affected.count == 0) return;
  const std::string folder = enclosing + std::to_string(settings.ImageFolders) + name + '\\';
  for (std::size_t i = affected.first; i < affected.first + affected.count; ++i) {
    std::string moved(entries.EntryTitles[i]);
    moved.insert(enclosing.size(), folder, enclosing.size());
    entries.EntryTitles.set(i, moved);
  }
  const std::string displayPath = DisplayPath(parent) + '\\' + name + '\\' + name;
  RebuildAndSelect(project, settings, strings, ui, displayPath);
}

void MoveSelectionLeft(Project& project, const Settings& settings, const InterfaceStrings& strings,
                       Ui& ui) {
  TreeItem* selected = project.Index.Selected;
  if (selected == nullptr || selected->Parent == nullptr) return;
  EntryLists& entries = project.Entries;
  const TreeItem* parent = selected->Parent;
  std::string displayPath;

  if (IsFolderByPicture(selected) && selected->HasChildren()) {
    PushHistory(project);
    const std::string folder = ItemTitlePath(selected, true);
    const std::string enclosing = ItemTitlePath(parent, true);
    const EntrySpan span = EntryRange(entries, folder);
    ReplaceTitlePrefixes(entries, span.first, span.count, folder.size(), enclosing);
    displayPath = DisplayPath(parent);
  } else if (IsTopicByPicture(selected) && parent->Parent != nullptr) {
    PushHistory(project);
    const std::size_t index = FindEntry(entries, ItemTitlePath(selected, false));
    if (index >= entries.size()) return;
    const EntrySpan folder = EntryRange(entries, ItemTitlePath(parent, true));
    const std::string outer = ItemTitlePath(parent->Parent, true);
    entries.EntryTitles.set(index, outer + selected->Text);
    // The entry lies inside its folder's run, so it ends as the run's last.
    const std::size_t target = folder.first + folder.count;
    MoveEntries(entries, index, 1, target);
    const std::size_t moved = target > index ? target - 1 : index;
    MakeTitlesUnique(entries, settings.UseName);
    // Found by its title after the unique-title rule, which may have renamed it.
    displayPath = DisplayPathOfTitle(project.Index.Root->Text, entries.EntryTitles[moved]);
    RebuildAndSelect(project, settings, strings, ui, displayPath);
    return;
  } else {
    return;
  }
  MakeTitlesUnique(entries, settings.UseName);
  RebuildAndSelect(project, settings, strings, ui, displayPath);
}

}  // namespace veltrix
