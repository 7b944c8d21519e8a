#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

// "Edit Selected Item" without the dialog: what the item editor shows for
// the selected item, the rules it applies while open, and the change its
// result makes to the index. The window draws the dialog and calls these.
namespace veltrix {

enum class ItemEditorMode { Folder, Page };

// What the person can change in the editor.
struct ItemEditorValues {
  std::string Name;
  std::string File;            // full path of the entry's file (page mode)
  std::int64_t FolderRow = 0;  // folder picture set, 0-3
  std::int64_t PageRow = 0;    // topic picture, 0-33 (picture number - 8)
  bool operator==(const ItemEditorValues&) const = default;
};

// The editor as it opens for one item.
struct ItemEditorSetup {
  ItemEditorMode Mode = ItemEditorMode::Page;
  ItemEditorValues Values;
  bool FileEnabled = false;        // the path box and its "..." button
  bool FolderListEnabled = false;  // the folder picture list (folder mode only)
  bool PageListEnabled = false;    // the page picture list (page mode only)
  bool EntryFound = false;         // page mode: the item's entry was found
  std::size_t Entry = 0;           // its index when found
  std::string NameAtOpening;
  FileDialogRequest Browse;  // the "..." dialog: filter and start folder
};

// Fills the editor for `item` (an item with children opens in folder mode).
// Folder mode: the file box off; the folder list on row picture / 2, off for
// the root and on row 0, off, with UseImage off. Page mode: the file box
// shows ProjectFolder + the entry's path; the page list on row picture - 8,
// or on row 2, off, with UseImage off. The browse dialog filters by
// "Filter - <TypeFilter>|<TypeFilter>" from ProjectFolder.
ItemEditorSetup PrepareItemEditor(const Project& project, const Settings& settings,
                                  const InterfaceStrings& strings, const TreeItem* item);

// The name box as it reads after a change: a last character "<" or ">" is
// removed (only the last character counts).
std::string EditedName(std::string text);

// The "..." button: shows the open dialog; a picked file whose path, in
// lower case, begins with ProjectFolder in lower case goes into `file`;
// another is refused with "File "$" cannot be added to project because it is
// located outside of project folder!" (a warning) and `file` stays.
void BrowseItemFile(const Project& project, const InterfaceStrings& strings, Ui& ui,
                    const ItemEditorSetup& setup, std::string& file);

// "OK": whether the editor may close with OK. A file typed outside the
// project folder is refused as BrowseItemFile refuses it, the file box gets
// its opening text back and the editor stays open. A changed name that a
// sibling of the same kind has (NameTakenAmongSiblings) asks "Item with such
// name already exists! Please enter new name." with OK and Cancel: OK puts
// NameAtOpening back into `values.Name` and the editor stays open; Cancel
// closes it with the duplicate name.
bool ConfirmItemEditor(const Project& project, const InterfaceStrings& strings, Ui& ui,
                       const ItemEditorSetup& setup, ItemEditorValues& values);

// Applies the values the editor closed with to the item it was opened for
// (the selected item). One history step when the file (a found entry), the
// picture (a topic's with UseImage on; a folder's set, not the root's) or the
// name changed, none otherwise. A new file is stored relative to
// ProjectFolder and the tree is rebuilt so its dimming follows; a new topic
// picture is stored as 8 + row; a new name or folder set renames: the root
// and RootCaption, a folder's segment in all its entries (with the new set),
// or the topic's title.
void ApplyItemEditor(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui, const ItemEditorSetup& setup, const ItemEditorValues& values);

// Shows the editor: given the setup, returns the values it closed with by
// OK, or nothing for Cancel. The window's dialog, or a test's script.
using ItemEditorDialog = std::function<std::optional<ItemEditorValues>(const ItemEditorSetup&)>;

// The whole command: nothing without a selection; otherwise prepares the
// editor for the selected item, shows it and applies what it returns.
void EditSelectedItem(Project& project, const Settings& settings, const InterfaceStrings& strings,
                      Ui& ui, const ItemEditorDialog& dialog);

}  // namespace veltrix
