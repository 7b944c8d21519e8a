/*
 * Holds the constant table that binds each CaptionId to its widget key, kind, string slots and
 * fixed shortcut, and builds the visible caption from an entry. The array is stored in enum order,
 * and a compile-time check enforces that order, so Caption finds an entry by indexing with the
 * id's value. CaptionText joins the first slot's text, the fixed After text, the second slot's
 * text and, for entries with a shortcut, a tab and the shortcut, reading the slot texts from
 * whatever language the InterfaceStrings currently holds.
 */
#include "i18n/CaptionTable.h"

#include <array>

namespace veltrix {
namespace {

using K = CaptionKind;
using I = CaptionId;

// Each entry lists id, key, kind, slot, After, SecondSlot and Shortcut. Slot 0 leaves only the
// fixed After text, so HomePage and the file-type boxes show untranslated text. OthersBox appends
// its extension list to slot 40. HhcAndPageRadio joins slots 51 and 52 with a blank. Pop-up items
// and tooltips reuse the menu items' slots, and tooltips have no shortcut. An entry that is
// dropped or out of place makes the static_assert below fail.
constexpr std::array<CaptionEntry, static_cast<std::size_t>(CaptionId::Count)> kCaptions = {{
    {I::FileMenu, "fileMenu", K::Menu, 2},
    {I::SelectFolder, "selectFolder", K::MenuItem, 3, {}, 0, "Ctrl+D"},
    {I::ReopenFolder, "reopenFolder", K::MenuItem, 4, {}, 0, "F5"},
    {I::CreateIndexingProject, "createIndexingProject", K::MenuItem, 5, {}, 0, "Ctrl+I"},
    {I::LoadProject, "loadProject", K::MenuItem, 6, {}, 0, "Ctrl+F11"},
    {I::SaveProject, "saveProject", K::MenuItem, 7, {}, 0, "Ctrl+F12"},
    {I::StartIndexing, "startIndexing", K::MenuItem, 8, {}, 0, "Ctrl+S"},
    {I::StopIndexing, "stopIndexing", K::MenuItem, 9, {}, 0, "Ctrl+Q"},
    {I::Options, "options", K::MenuItem, 10, {}, 0, "Ctrl+Enter"},
    {I::OpenFile, "openFile", K::MenuItem, 11, {}, 0, "Ctrl+O"},
    {I::RenameFile, "renameFile", K::MenuItem, 12},
    {I::DeleteFile, "deleteFile", K::MenuItem, 13, {}, 0, "Del"},
    {I::ViewOutputFile, "viewOutputFile", K::MenuItem, 14, {}, 0, "Ctrl+B"},
    {I::Exit, "exit", K::MenuItem, 15, {}, 0, "Alt+F4"},
    {I::EditMenu, "editMenu", K::Menu, 16},
    {I::MoveUp, "moveUp", K::MenuItem, 17, {}, 0, "Ctrl+Up"},
    {I::MoveDown, "moveDown", K::MenuItem, 18, {}, 0, "Ctrl+Down"},
    {I::MoveRight, "moveRight", K::MenuItem, 19, {}, 0, "Ctrl+Right"},
    {I::MoveLeft, "moveLeft", K::MenuItem, 20, {}, 0, "Ctrl+Left"},
    {I::EditItem, "editItem", K::MenuItem, 21, {}, 0, "Ctrl+R"},
    {I::DeleteItem, "deleteItem", K::MenuItem, 22, {}, 0, "Ctrl+Del"},
    {I::TransformToSimpleList, "transformToSimpleList", K::MenuItem, 23, {}, 0, "Ctrl+T"},
    {I::Undo, "undo", K::MenuItem, 24, {}, 0, "Ctrl+Z"},
    {I::Redo, "redo", K::MenuItem, 25, {}, 0, "Ctrl+Y"},
    {I::ViewMenu, "viewMenu", K::Menu, 26},
    {I::ExpandAll, "expandAll", K::MenuItem, 27, {}, 0, "Ctrl+E"},
    {I::CollapseAll, "collapseAll", K::MenuItem, 28, {}, 0, "Ctrl+L"},
    {I::ToolsMenu, "toolsMenu", K::Menu, 29},
    {I::ClearLinks, "clearLinks", K::MenuItem, 30},
    {I::HelpMenu, "helpMenu", K::Menu, 31},
    {I::HelpTopics, "helpTopics", K::MenuItem, 32, {}, 0, "F1"},
    {I::About, "about", K::MenuItem, 33, {}, 0, "F2"},
    {I::HomePage, "homePage", K::MenuItem, 0, "Veltrix on the Web "},
    {I::ShowNextTip, "showNextTip", K::MenuItem, 35, {}, 0, "F3"},
    {I::PopupMoveUp, "popupMoveUp", K::PopupItem, 17, {}, 0, "Ctrl+Up"},
    {I::PopupMoveDown, "popupMoveDown", K::PopupItem, 18, {}, 0, "Ctrl+Down"},
    {I::PopupMoveRight, "popupMoveRight", K::PopupItem, 19, {}, 0, "Ctrl+Right"},
    {I::PopupMoveLeft, "popupMoveLeft", K::PopupItem, 20, {}, 0, "Ctrl+Left"},
    {I::PopupEditItem, "popupEditItem", K::PopupItem, 21, {}, 0, "Ctrl+R"},
    {I::PopupDeleteItem, "popupDeleteItem", K::PopupItem, 22, {}, 0, "Ctrl+Del"},
    {I::PopupOpenFile, "popupOpenFile", K::PopupItem, 11, {}, 0, "Ctrl+O"},
    {I::PopupRenameFile, "popupRenameFile", K::PopupItem, 12},
    {I::PopupDeleteFile, "popupDeleteFile", K::PopupItem, 13, {}, 0, "Del"},
    {I::AddressLabel, "addressLabel", K::Label, 36},
    {I::SelectFilesGroup, "selectFilesGroup", K::Group, 37},
    {I::IndexTreeGroup, "indexTreeGroup", K::Group, 38},
    {I::FileTypesGroup, "fileTypesGroup", K::Group, 39},
    {I::IndexingTypeGroup, "indexingTypeGroup", K::Group, 43},
    {I::OutputGroup, "outputGroup", K::Group, 48},
    {I::FilterButton, "filterButton", K::Button, 41},
    {I::HtmlBox, "htmlBox", K::CheckBox, 0, "HTML (*.htm, *.html)"},
    {I::ImagesBox, "imagesBox", K::CheckBox, 0, "Images (*.gif, *.jpg, *.jpeg, *.png, *.bmp)"},
    {I::MediaBox, "mediaBox", K::CheckBox, 0, "Media (*.mp3, *.mid, *.avi, *.mov, etc.)"},
    {I::TextBox, "textBox", K::CheckBox, 0, "Text (*.txt, *.rtf, *.doc, *.xls, *.ppt, *.pdf)"},
    {I::OthersBox, "othersBox", K::CheckBox, 40, " (*.exe, *.msi, *.zip, *.rar, *.arj)"},
    {I::AllTypesBox, "allTypesBox", K::CheckBox, 42},
    {I::OnlySelectedRadio, "onlySelectedRadio", K::Radio, 44},
    {I::AllInFolderRadio, "allInFolderRadio", K::Radio, 45},
    {I::AllWithoutFilesRadio, "allWithoutFilesRadio", K::Radio, 46},
    {I::AllRadio, "allRadio", K::Radio, 47},
    {I::SinglePageRadio, "singlePageRadio", K::Radio, 49},
    {I::FramesetRadio, "framesetRadio", K::Radio, 50},
    {I::HhcRadio, "hhcRadio", K::Radio, 51, " (HTML Help Contents)"},
    {I::HhcAndPageRadio, "hhcAndPageRadio", K::Radio, 51, " ", 52},
    {I::NameColumn, "nameColumn", K::Column, 72},
    {I::TypeColumn, "typeColumn", K::Column, 73},
    {I::TipSelectFolder, "selectFolderButton", K::Tooltip, 3},
    {I::TipReopenFolder, "reopenFolderButton", K::Tooltip, 4},
    {I::TipCreateIndexingProject, "createIndexingProjectButton", K::Tooltip, 5},
    {I::TipEditItem, "editItemButton", K::Tooltip, 21},
    {I::TipDeleteItem, "deleteItemButton", K::Tooltip, 22},
    {I::TipTransformToSimpleList, "transformToSimpleListButton", K::Tooltip, 23},
    {I::TipMoveUp, "moveUpButton", K::Tooltip, 17},
    {I::TipMoveDown, "moveDownButton", K::Tooltip, 18},
    {I::TipMoveRight, "moveRightButton", K::Tooltip, 19},
    {I::TipMoveLeft, "moveLeftButton", K::Tooltip, 20},
    {I::TipUndo, "undoButton", K::Tooltip, 24},
    {I::TipRedo, "redoButton", K::Tooltip, 25},
    {I::TipStartIndexing, "startIndexingButton", K::Tooltip, 8},
    {I::TipStopIndexing, "stopIndexingButton", K::Tooltip, 9},
    {I::TipViewOutputFile, "viewOutputFileButton", K::Tooltip, 14},
    {I::TipOptions, "optionsButton", K::Tooltip, 10},
    {I::AddressBarName, "addressBar", K::AccessibleName, 36},
    {I::FolderTreeName, "folderTree", K::AccessibleName, 148},
    {I::FileListName, "fileList", K::AccessibleName, 37},
    {I::IndexTreeName, "indexTree", K::AccessibleName, 38},
    {I::StatusPanelName, "statusPanel0", K::AccessibleName, 0, "Status"},
    {I::ProgressName, "progressBar", K::AccessibleName, 0, "Progress"},
    {I::ProcessingPanelName, "statusPanel2", K::AccessibleName, 118},
}};

// Checks that each element's Id equals its index, which is what allows Caption to index by the
// enum's value.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kCaptions.size(); ++i) {
    if (static_cast<std::size_t>(kCaptions[i].Id) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "one caption per id, in enum order");

}  // namespace

// A view of the static array, valid for the whole run.
std::span<const CaptionEntry> CaptionTable() { return kCaptions; }

// The id must be a real id below Count, because the array is indexed without a check.
const CaptionEntry& Caption(CaptionId id) { return kCaptions[static_cast<std::size_t>(id)]; }

std::string CaptionText(const CaptionEntry& entry, const InterfaceStrings& strings) {
  std::string text;
  // Slot 0 marks "no translated part". The check skips the lookup, although operator[] would also
  // return an empty text for 0.
  if (entry.Slot != 0) text += strings[entry.Slot];
  text += entry.After;
  if (entry.SecondSlot != 0) text += strings[entry.SecondSlot];
  // Adds the label/shortcut separator. In English, SelectFolder gives "Select Folder To
  // Index...\tCtrl+D".
  if (!entry.Shortcut.empty()) {
    text += '\t';
    text += entry.Shortcut;
  }
  return text;
}

// Same as the entry overload, after looking up the entry by id.
std::string CaptionText(CaptionId id, const InterfaceStrings& strings) {
  return CaptionText(Caption(id), strings);
}

}  // namespace veltrix
