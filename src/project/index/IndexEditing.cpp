#include "project/index/IndexEditing.h"

#include "platform/Files.h"
#include "platform/OpenWith.h"
#include "project/index/EntryListEdits.h"
#include "project/index/History.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "project/index/TitlePath.h"
#include "project/index/UniqueTitles.h"

namespace veltrix {

namespace {

constexpr int CannotLoadFile = 60;

}  // namespace

void DeleteSelectedItem(AppState& state) {
  TreeItem* selected = state.project.Index.Selected;
  if (selected == nullptr || selected->Parent == nullptr) return;
  TreeItem* parent = selected->Parent;
  TreeItem* next = selected->NextSibling();
  if (next == nullptr) next = selected->PreviousSibling();
  if (next == nullptr) next = parent;
  PushHistory(state);

  EntryLists& entries = state.project.Entries;
  if (IsFolderByPicture(selected)) {
    const EntrySpan span = EntryRange(entries, ItemTitlePath(selected, true));
    EraseEntries(entries, span.first, span.count);
  } else {
    const std::size_t index = FindEntry(entries, ItemTitlePath(selected, false));
    if (index >= entries.size()) return;
    EraseEntries(entries, index, 1);
  }
  // Nothing may point at the item once it is freed.
  state.project.Index.Selected = nullptr;
  parent->TakeChild(selected->IndexInParent());
  ++state.project.Revisions.IndexTree;
  UpdateSelection(state, next);
}

void TransformToSimpleList(AppState& state) {
  PushHistory(state);
  auto& titles = state.project.Entries.EntryTitles;
  UniqueTitles taken(state.settings.UseName);
  taken.Reserve(titles.size());
  for (std::string& title : titles) {
    const std::size_t slash = title.rfind('\\');
    if (slash != std::string::npos) title.erase(0, slash + 1);
    title = taken.Claim(std::move(title));
  }
  RebuildIndexTree(state);
  TreeItem* root = state.project.Index.Root.get();
  root->Expanded = true;
  ExpandFrom(state, root);
}

bool NameTakenAmongSiblings(const AppState& state, std::string_view name) {
  const TreeItem* selected = state.project.Index.Selected;
  if (selected == nullptr) return false;
  if (selected->Parent == nullptr) return selected->Text == name;
  const bool folder = selected->HasChildren();
  for (const auto& sibling : selected->Parent->Children) {
    if (sibling->HasChildren() == folder && sibling->Text == name) return true;
  }
  return false;
}

void OpenSelectedEntryFile(AppState& state, const FileOpener& open) {
  const TreeItem* selected = state.project.Index.Selected;
  if (selected == nullptr || selected->Parent == nullptr || selected->HasChildren() ||
      !IsTopicByPicture(selected)) {
    return;
  }
  const EntryLists& entries = state.project.Entries;
  const std::size_t index = FindEntry(entries, ItemTitlePath(selected, false));
  if (index >= entries.EntryPaths.size()) return;
  // Entry paths are relative to the project folder: they are never looked
  // up from wherever the program happens to run.
  const std::string path = NativePath(state.project.ProjectFolder, entries.EntryPaths[index]);
  if (!FileExists(path)) return;
  if (!open(path)) {
    state.ui->ShowMessage(InsertName(state.strings[CannotLoadFile], path), MessageIcon::Error);
  }
}

void OpenSelectedEntryFile(AppState& state) {
  OpenSelectedEntryFile(state, OpenFileWithDefaultProgram);
}

}  // namespace veltrix
