#include "project/index/ItemEditor.h"

#include "platform/Files.h"
#include "project/Text.h"
#include "project/index/EntryListEdits.h"
#include "project/index/History.h"
#include "project/index/IndexEditing.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "project/index/TitlePath.h"

namespace veltrix {

namespace {

constexpr int EditItemCaption = 21;
constexpr int FilterLabel = 41;
constexpr int NameExists = 57;
constexpr int OutsideProjectFolder = 147;
constexpr std::int64_t PagePictureImageOff = 2;

// The folder's picture set: from its picture, or with pictures off (43)
// from the set its segment carried.
std::int64_t FolderSetOf(const TreeItem* item) {
  if (item->Picture == FolderPictureImageOff && item->FolderSet >= 0) return item->FolderSet;
  return item->Picture / 2;
}

// `file` as a path relative to ProjectFolder with backslashes, or nothing
// when it does not lie inside the folder (compared in lower case, as the
// dialog's check does) or could leave it through "..".
std::optional<std::string> RelativeToProject(const AppState& state, const std::string& file) {
  const std::string& folder = state.project.ProjectFolder;
  if (folder.empty() || file.size() <= folder.size()) return std::nullopt;
  if (!StartsWith(ToLowerAscii(file), ToLowerAscii(folder))) return std::nullopt;
  std::string relative = file.substr(folder.size());
  const char separator = NativeSeparator();
  // Where the native separator is not a backslash, a backslash would turn
  // into one when the path is joined again and name another file.
  if (separator != '\\' && relative.find('\\') != std::string::npos) return std::nullopt;
  for (char& c : relative) {
    if (c == separator) c = '\\';
  }
  std::size_t start = 0;
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('\\', start), relative.size());
    if (relative.compare(start, end - start, "..") == 0 && end - start == 2) return std::nullopt;
    start = end + 1;
  }
  return relative;
}

void WarnOutside(AppState& state, const std::string& file) {
  state.ui->ShowMessage(InsertName(state.strings[OutsideProjectFolder], file),
                        MessageIcon::Warning);
}

void RenameFolder(AppState& state, TreeItem* item, std::int64_t set, const std::string& name) {
  EntryLists& entries = state.project.Entries;
  const std::string folder = ItemTitlePath(item, true);
  std::string renamed = ItemTitlePath(item->Parent, true);
  renamed += std::to_string(set);
  renamed += name;
  const EntrySpan span = EntryRange(entries, folder);
  // Everything from the folder's closing backslash on stays.
  ReplaceTitlePrefixes(entries, span.first, span.count, folder.size() - 1, renamed);
  item->Text = name;
  if (set != FolderSetOf(item)) {
    item->FolderSet = set;
    const std::int64_t closed = ClosedFolderPicture(state, set);
    item->Picture = item->Expanded ? OpenFolderPicture(state, closed) : closed;
  }
}

void RenameTopic(AppState& state, TreeItem* item, const std::string& name) {
  EntryLists& entries = state.project.Entries;
  const std::size_t index = FindEntry(entries, ItemTitlePath(item, false));
  if (index < entries.size()) entries.EntryTitles[index] = ItemTitlePath(item->Parent, true) + name;
  item->Text = name;
}

}  // namespace

ItemEditorSetup PrepareItemEditor(const AppState& state, const TreeItem* item) {
  const Project& project = state.project;
  const bool useImage = state.settings.UseImage;
  ItemEditorSetup setup;
  setup.Values.Name = item->Text;
  setup.NameAtOpening = item->Text;
  setup.Browse.Caption = state.strings[EditItemCaption];
  setup.Browse.Filter =
      state.strings[FilterLabel] + " - " + project.TypeFilter + "|" + project.TypeFilter;
  setup.Browse.StartFolder = project.ProjectFolder;

  if (item->HasChildren()) {
    setup.Mode = ItemEditorMode::Folder;
    setup.FolderListEnabled = useImage && item->Parent != nullptr;
    setup.Values.FolderRow = useImage ? item->Picture / 2 : 0;
    return setup;
  }
  setup.Mode = ItemEditorMode::Page;
  setup.FileEnabled = true;
  setup.PageListEnabled = useImage;
  setup.Values.PageRow = useImage ? item->Picture - 8 : PagePictureImageOff;
  const EntryLists& entries = project.Entries;
  const std::size_t index = FindEntry(entries, ItemTitlePath(item, false));
  if (index < entries.size() && index < entries.EntryPaths.size()) {
    setup.EntryFound = true;
    setup.Entry = index;
    setup.Values.File = NativePath(project.ProjectFolder, entries.EntryPaths[index]);
    if (useImage && index < entries.EntryImages.size()) {
      setup.Values.PageRow = ParsePictureNumber(entries.EntryImages[index]) - 8;
    }
  }
  return setup;
}

std::string EditedName(std::string text) {
  if (!text.empty() && (text.back() == '<' || text.back() == '>')) text.pop_back();
  return text;
}

void BrowseItemFile(AppState& state, const ItemEditorSetup& setup, std::string& file) {
  const std::string picked = state.ui->ChooseOpenFile(setup.Browse);
  if (picked.empty()) return;
  if (RelativeToProject(state, picked)) {
    file = picked;
  } else {
    WarnOutside(state, picked);
  }
}

bool ConfirmItemEditor(AppState& state, const ItemEditorSetup& setup, ItemEditorValues& values) {
  if (setup.Mode == ItemEditorMode::Page && values.File != setup.Values.File &&
      !RelativeToProject(state, values.File)) {
    WarnOutside(state, values.File);
    values.File = setup.Values.File;
    return false;
  }
  if (values.Name == setup.NameAtOpening || !NameTakenAmongSiblings(state, values.Name)) {
    return true;
  }
  if (state.ui->AskOkCancel(state.strings[NameExists], MessageIcon::Warning)) {
    values.Name = setup.NameAtOpening;
    return false;
  }
  return true;
}

void ApplyItemEditor(AppState& state, const ItemEditorSetup& setup,
                     const ItemEditorValues& values) {
  TreeItem* item = state.project.Index.Selected;
  if (item == nullptr) return;
  const bool useImage = state.settings.UseImage;
  const bool isRoot = item->Parent == nullptr;
  const bool folder = setup.Mode == ItemEditorMode::Folder;
  const ItemEditorValues& before = setup.Values;

  std::optional<std::string> relative;
  if (!folder && setup.EntryFound && values.File != before.File) {
    relative = RelativeToProject(state, values.File);
  }
  const bool pictureChanged = folder ? !isRoot && values.FolderRow != before.FolderRow
                                     : useImage && values.PageRow != before.PageRow;
  const bool nameChanged = values.Name != before.Name;
  if (!relative && !pictureChanged && !nameChanged) return;
  PushHistory(state);

  EntryLists& entries = state.project.Entries;
  const bool entryHeld = setup.EntryFound && setup.Entry < entries.size();
  if (relative && entryHeld) entries.EntryPaths[setup.Entry] = *relative;
  if (!folder && pictureChanged) {
    const std::int64_t picture = 8 + values.PageRow;
    if (entryHeld) entries.EntryImages[setup.Entry] = std::to_string(picture);
    item->Picture = picture;
  }
  if (nameChanged || (folder && pictureChanged)) {
    if (isRoot) {
      item->Text = values.Name;
      state.project.RootCaption = values.Name;
    } else if (folder) {
      // With pictures off the list shows no set, so the folder keeps its own.
      const std::int64_t set = setup.FolderListEnabled ? values.FolderRow : FolderSetOf(item);
      RenameFolder(state, item, set, values.Name);
    } else {
      RenameTopic(state, item, values.Name);
    }
  }
  ++state.project.Revisions.IndexTree;

  if (relative && entryHeld) {
    const std::string displayPath =
        DisplayPathOfTitle(state.project.RootCaption, entries.EntryTitles[setup.Entry]);
    RebuildIndexTree(state);
    ExpandFrom(state, state.project.Index.Root.get());
    if (TreeItem* found = FindByDisplayPath(state, displayPath)) UpdateSelection(state, found);
  } else {
    UpdateSelection(state, item);
  }
}

void EditSelectedItem(AppState& state, const ItemEditorDialog& dialog) {
  const TreeItem* item = state.project.Index.Selected;
  if (item == nullptr) return;
  const ItemEditorSetup setup = PrepareItemEditor(state, item);
  const std::optional<ItemEditorValues> values = dialog(setup);
  if (values) ApplyItemEditor(state, setup, *values);
}

}  // namespace veltrix
