/*
 * Carries out index editing commands on the project's entry lists and its index tree. Delete and
 * flatten call PushHistory before touching the lists and then bring the tree in step.
 * DeleteSelectedItem detaches the one item and moves the selection, while TransformToSimpleList
 * rebuilds and expands the whole tree. The sibling-name test and F9 only read the selection and
 * the lists; F9 opens through a FileOpener, and the overload without one passes
 * OpenFileWithDefaultProgram.
 */
#include "project/index/IndexEditing.h"

#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/OpenWith.h"
#include "project/index/EntryListEdits.h"
#include "project/index/History.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "project/index/TitlePath.h"
#include "project/index/UniqueTitles.h"

namespace veltrix {

namespace {}  // namespace

void DeleteSelectedItem(Project& project, const Settings& settings, const InterfaceStrings& strings,
                        Ui& ui) {
  TreeItem* selected = project.Index.Selected;
  if (selected == nullptr || selected->Parent == nullptr) return;
  TreeItem* parent = selected->Parent;
  // The item to select next is chosen before anything changes, while the selected item still has
  // its siblings.
  TreeItem* next = selected->NextSibling();
  if (next == nullptr) next = selected->PreviousSibling();
  if (next == nullptr) next = parent;
  PushHistory(project);

  EntryLists& entries = project.Entries;
  // A folder covers the span of entries that EntryRange finds for its title path, and all of them
  // go; a topic is one entry.
  if (IsFolderByPicture(selected)) {
    const EntrySpan span = EntryRange(entries, ItemTitlePath(selected, true));
    EraseEntries(entries, span.first, span.count);
  } else {
    const std::size_t index = FindEntry(entries, ItemTitlePath(selected, false));
    // A topic with no matching entry returns here after the history step, with the lists and tree
    // unchanged.
    if (index >= entries.size()) return;
    EraseEntries(entries, index, 1);
  }
  // Nothing may point at the item once it is freed.
  project.Index.Selected = nullptr;
  // The index is read before TakeChild runs; the returned pointer is dropped, freeing the item
  // with its subtree, so selected must not be used afterwards.
  parent->TakeChild(selected->IndexInParent());
  // The tree changed without a rebuild, so its revision is bumped here.
  ++project.Revisions.IndexTree;
  UpdateSelection(project, settings, strings, ui, next);
}

void TransformToSimpleList(Project& project, const Settings& settings) {
  PushHistory(project);
  auto& titles = project.Entries.EntryTitles;
  UniqueTitles taken(settings.UseName);
  taken.Reserve(titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // Only the text after the last backslash stays. Titles are claimed in order, so a later
    // duplicate gets the suffix and the earlier one keeps its name.
    std::string_view title = titles[i];
    const std::size_t slash = title.rfind('\\');
    if (slash != std::string_view::npos) title.remove_prefix(slash + 1);
    titles.set(i, taken.Claim(title));
  }
  RebuildIndexTree(project, settings);
  TreeItem* root = project.Index.Root.get();
  root->Expanded = true;
  ExpandFrom(project, settings, root);
}

bool NameTakenAmongSiblings(const Project& project, std::string_view name) {
  const TreeItem* selected = project.Index.Selected;
  if (selected == nullptr) return false;
  if (selected->Parent == nullptr) return selected->Text == name;
  // The kind is judged by having children, not by picture, so a folder left empty counts among
  // topics here.
  const bool folder = selected->HasChildren();
  for (const auto& sibling : selected->Parent->Children) {
    if (sibling->HasChildren() == folder && sibling->Text == name) return true;
  }
  return false;
}

void OpenSelectedEntryFile(const Project& project, const InterfaceStrings& strings, Ui& ui,
                           const FileOpener& open) {
  const TreeItem* selected = project.Index.Selected;
  if (selected == nullptr || selected->Parent == nullptr || selected->HasChildren() ||
      !IsTopicByPicture(selected)) {
    return;
  }
  const EntryLists& entries = project.Entries;
  const std::size_t index = FindEntry(entries, ItemTitlePath(selected, false));
  if (index >= entries.EntryPaths.size()) return;
  // Entry paths are relative to the project folder: they are never looked
  // up from wherever the program happens to run.
  const std::string path = NativePath(project.ProjectFolder, entries.EntryPaths[index]);
  // A missing file returns without a message, and only a failure to open is reported.
  if (!FileExists(path)) return;
  if (!open(path)) {
    ui.ShowMessage(InsertName(strings[Slot::FileCannotBeLoaded], path), MessageIcon::Error);
  }
}

void OpenSelectedEntryFile(const Project& project, const InterfaceStrings& strings, Ui& ui) {
  OpenSelectedEntryFile(project, strings, ui, OpenFileWithDefaultProgram);
}

}  // namespace veltrix
