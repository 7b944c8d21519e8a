/*
 * Runs the "Edit Selected Item" command without drawing the dialog. PrepareItemEditor reads the
 * selected item into a setup: folder mode when it has children, page mode otherwise, with its
 * entry found by title path. BrowseItemFile and ConfirmItemEditor keep the dialog's file inside
 * ProjectFolder and check for a duplicate name. ApplyItemEditor compares the closing values with
 * setup.Values and writes the differences into the entry lists and the tree under one history
 * step. ApplyItemEditor works on project.Index.Selected, so the selection must still be the item
 * the setup was prepared from.
 */
#include "project/index/ItemEditor.h"

#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "project/index/EntryListEdits.h"
#include "project/index/History.h"
#include "project/index/IndexEditing.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "project/index/TitlePath.h"

namespace veltrix {

namespace {

// The page list row shown, disabled, when UseImage is off.
constexpr std::int64_t PagePictureImageOff = 2;

// The folder's picture set: from its picture, or with pictures off (43)
// from the set its segment carried.
std::int64_t FolderSetOf(const TreeItem* item) {
  // With pictures off every folder shows 43, and 43 / 2 would give 21, so the set its segment
  // carried is used; a negative FolderSet falls back to the picture, e.g. picture 5 gives set 2.
  if (item->Picture == FolderPictureImageOff && item->FolderSet >= 0) return item->FolderSet;
  return item->Picture / 2;
}

// `file` as a path relative to ProjectFolder with backslashes, or nothing
// when it does not lie inside the folder (compared in lower case, as the
// dialog's check does) or could leave it through "..".
std::optional<std::string> RelativeToProject(const Project& project, const std::string& file) {
  const std::string& folder = project.ProjectFolder;
  // A file no longer than the folder, including the folder itself, leaves no relative name.
  if (folder.empty() || file.size() <= folder.size()) return std::nullopt;
  if (!StartsWith(ToLowerAscii(file), ToLowerAscii(folder))) return std::nullopt;
  std::string relative = file.substr(folder.size());
  // Where a backslash separates no folders, it would turn into a separator
  // when the path is joined again and name another file.
  if (!IsNativeSeparator('\\') && relative.find('\\') != std::string::npos) return std::nullopt;
  // Native separators become backslashes, the form EntryPaths keeps.
  for (char& c : relative) {
    if (IsNativeSeparator(c)) c = '\\';
  }
  // Checks every backslash-separated segment, the empty one after a trailing backslash included;
  // only a segment of exactly "..", as in "a\..\b", refuses the path, while "..x" passes.
  std::size_t start = 0;
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('\\', start), relative.size());
    if (relative.compare(start, end - start, "..") == 0 && end - start == 2) return std::nullopt;
    start = end + 1;
  }
  return relative;
}

void WarnOutside(const InterfaceStrings& strings, Ui& ui, const std::string& file) {
  // The file's path goes into the FileOutsideProject message.
  ui.ShowMessage(InsertName(strings[Slot::FileOutsideProject], file), MessageIcon::Warning);
}

void RenameFolder(Project& project, const Settings& settings, TreeItem* item, std::int64_t set,
                  const std::string& name) {
  EntryLists& entries = project.Entries;
  // Both paths are read before item->Text changes, because they are built from the tree's current
  // texts and pictures.
  const std::string folder = ItemTitlePath(item, true);
  std::string renamed = ItemTitlePath(item->Parent, true);
  renamed += std::to_string(set);
  renamed += name;
  // With folder "2docs\" (6 characters), the 5 characters "2docs" of each title in the run are
  // replaced, and a new name "manual" under the root with set 1 gives "1manual\Intro" from
  // "2docs\Intro".
  const EntrySpan span = EntryRange(entries, folder);
  // Everything from the folder's closing backslash on stays.
  ReplaceTitlePrefixes(entries, span.first, span.count, folder.size() - 1, renamed);
  item->Text = name;
  // The picture changes only when the set does; an expanded folder gets the open form of the set's
  // closed picture.
  if (set != FolderSetOf(item)) {
    item->FolderSet = set;
    const std::int64_t closed = ClosedFolderPicture(settings, set);
    item->Picture = item->Expanded ? OpenFolderPicture(settings, closed) : closed;
  }
}

void RenameTopic(Project& project, TreeItem* item, const std::string& name) {
  EntryLists& entries = project.Entries;
  // The entry is looked up under the old name, so this must come before Text is replaced; without
  // a matching entry only the tree's text changes.
  const std::size_t index = FindEntry(entries, ItemTitlePath(item, false));
  if (index < entries.size())
    entries.EntryTitles.set(index, ItemTitlePath(item->Parent, true) + name);
  item->Text = name;
}

}  // namespace

ItemEditorSetup PrepareItemEditor(const Project& project, const Settings& settings,
                                  const InterfaceStrings& strings, const TreeItem* item) {
  const bool useImage = settings.UseImage;
  ItemEditorSetup setup;
  setup.Values.Name = item->Text;
  setup.NameAtOpening = item->Text;
  setup.Browse.Caption = strings[Slot::EditSelectedItem];
  setup.Browse.Filter =
      strings[Slot::Filter] + " - " + project.TypeFilter + "|" + project.TypeFilter;
  setup.Browse.StartFolder = project.ProjectFolder;

  // The mode follows children, not the picture, so a childless folder item opens as a page.
  if (item->HasChildren()) {
    setup.Mode = ItemEditorMode::Folder;
    setup.FolderListEnabled = useImage && item->Parent != nullptr;
    // Row is picture / 2, e.g. picture 5 opens on row 2.
    setup.Values.FolderRow = useImage ? item->Picture / 2 : 0;
    return setup;
  }
  setup.Mode = ItemEditorMode::Page;
  setup.FileEnabled = true;
  setup.PageListEnabled = useImage;
  // Row is picture - 8, e.g. picture 10 opens on row 2.
  setup.Values.PageRow = useImage ? item->Picture - 8 : PagePictureImageOff;
  const EntryLists& entries = project.Entries;
  const std::size_t index = FindEntry(entries, ItemTitlePath(item, false));
  // The entry counts as found only when its index exists in both EntryTitles and EntryPaths.
  if (index < entries.size() && index < entries.EntryPaths.size()) {
    setup.EntryFound = true;
    setup.Entry = index;
    setup.Values.File = NativePath(project.ProjectFolder, entries.EntryPaths[index]);
    if (useImage && index < entries.EntryImages.size()) {
      // The stored image, not the item's picture, sets the row; unreadable text reads as 10,
      // giving row 2.
      setup.Values.PageRow = ParsePictureNumber(entries.EntryImages[index]) - 8;
    }
  }
  return setup;
}

std::string EditedName(std::string text) {
  // Only one character goes: "a<>" becomes "a<".
  if (!text.empty() && (text.back() == '<' || text.back() == '>')) text.pop_back();
  return text;
}

void BrowseItemFile(const Project& project, const InterfaceStrings& strings, Ui& ui,
                    const ItemEditorSetup& setup, std::string& file) {
  const std::string picked = ui.ChooseOpenFile(setup.Browse);
  // An empty result leaves `file` as it was.
  if (picked.empty()) return;
  if (RelativeToProject(project, picked)) {
    // The full picked path is kept; it is made relative only when the editor's values are applied.
    file = picked;
  } else {
    WarnOutside(strings, ui, picked);
  }
}

bool ConfirmItemEditor(const Project& project, const InterfaceStrings& strings, Ui& ui,
                       const ItemEditorSetup& setup, ItemEditorValues& values) {
  // An unchanged file is not checked again.
  if (setup.Mode == ItemEditorMode::Page && values.File != setup.Values.File &&
      !RelativeToProject(project, values.File)) {
    WarnOutside(strings, ui, values.File);
    values.File = setup.Values.File;
    return false;
  }
  if (values.Name == setup.NameAtOpening || !NameTakenAmongSiblings(project, values.Name)) {
    return true;
  }
  // OK restores the opening name and keeps the editor open; Cancel lets it close with the
  // duplicate.
  if (ui.AskOkCancel(strings[Slot::ItemNameExists], MessageIcon::Warning)) {
    values.Name = setup.NameAtOpening;
    return false;
  }
  return true;
}

void ApplyItemEditor(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui, const ItemEditorSetup& setup, const ItemEditorValues& values) {
  TreeItem* item = project.Index.Selected;
  if (item == nullptr) return;
  const bool useImage = settings.UseImage;
  const bool isRoot = item->Parent == nullptr;
  const bool folder = setup.Mode == ItemEditorMode::Folder;
  const ItemEditorValues& before = setup.Values;

  std::optional<std::string> relative;
  // A file outside the folder leaves `relative` empty and counts as unchanged.
  if (!folder && setup.EntryFound && values.File != before.File) {
    relative = RelativeToProject(project, values.File);
  }
  // The root's folder row never counts, and a page's row counts only with UseImage on.
  const bool pictureChanged = folder ? !isRoot && values.FolderRow != before.FolderRow
                                     : useImage && values.PageRow != before.PageRow;
  const bool nameChanged = values.Name != before.Name;
  // No change means no history step.
  if (!relative && !pictureChanged && !nameChanged) return;
  // The history step is taken before anything is written.
  PushHistory(project);

  EntryLists& entries = project.Entries;
  // The entry index from the setup is checked again against the current list length.
  const bool entryHeld = setup.EntryFound && setup.Entry < entries.size();
  if (relative && entryHeld) entries.EntryPaths.set(setup.Entry, *relative);
  if (!folder && pictureChanged) {
    // Row 2 is stored and shown as picture 10.
    const std::int64_t picture = 8 + values.PageRow;
    if (entryHeld) entries.EntryImages.set(setup.Entry, std::to_string(picture));
    item->Picture = picture;
  }
  // A folder whose set changed but whose name did not is still renamed, because the set digit is
  // part of its entries' titles.
  if (nameChanged || (folder && pictureChanged)) {
    if (isRoot) {
      item->Text = values.Name;
      project.RootCaption = values.Name;
    } else if (folder) {
      // With pictures off the list shows no set, so the folder keeps its own.
      const std::int64_t set = setup.FolderListEnabled ? values.FolderRow : FolderSetOf(item);
      RenameFolder(project, settings, item, set, values.Name);
    } else {
      RenameTopic(project, item, values.Name);
    }
  }
  ++project.Revisions.IndexTree;

  if (relative && entryHeld) {
    // The display path is read before the rebuild replaces every item; if no item matches
    // afterwards, nothing is reselected.
    const std::string displayPath =
        DisplayPathOfTitle(project.RootCaption, entries.EntryTitles[setup.Entry]);
    RebuildIndexTree(project, settings);
    ExpandFrom(project, settings, project.Index.Root.get());
    if (TreeItem* found = FindByDisplayPath(project, displayPath))
      UpdateSelection(project, settings, strings, ui, found);
  } else {
    // Without a rebuild the same item is selected again so the selection reflects its new text and
    // picture.
    UpdateSelection(project, settings, strings, ui, item);
  }
}

void EditSelectedItem(Project& project, const Settings& settings, const InterfaceStrings& strings,
                      Ui& ui, const ItemEditorDialog& dialog) {
  const TreeItem* item = project.Index.Selected;
  if (item == nullptr) return;
  const ItemEditorSetup setup = PrepareItemEditor(project, settings, strings, item);
  const std::optional<ItemEditorValues> values = dialog(setup);
  // A dialog that returns nothing (Cancel) changes nothing.
  if (values) ApplyItemEditor(project, settings, strings, ui, setup, *values);
}

}  // namespace veltrix
