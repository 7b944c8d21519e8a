#pragma once

#include <span>
#include <string>
#include <string_view>

#include "i18n/InterfaceStrings.h"

// Every text of the main window that a language switch changes, bound to its
// interface string slot: menu items with their fixed shortcut texts, the
// pop-up menus, the labels, groups, check boxes, radio buttons, column
// headers and toolbar tooltips. The window labels each widget from its entry
// and names the widget after the entry's key.
namespace veltrix {

enum class CaptionId {
  // Menu bar
  FileMenu,
  SelectFolder,
  ReopenFolder,
  CreateIndexingProject,
  LoadProject,
  SaveProject,
  StartIndexing,
  StopIndexing,
  Options,
  OpenFile,
  RenameFile,
  DeleteFile,
  ViewOutputFile,
  Exit,
  EditMenu,
  MoveUp,
  MoveDown,
  MoveRight,
  MoveLeft,
  EditItem,
  DeleteItem,
  TransformToSimpleList,
  Undo,
  Redo,
  ViewMenu,
  ExpandAll,
  CollapseAll,
  ToolsMenu,
  ClearLinks,
  HelpMenu,
  HelpTopics,
  About,
  HomePage,
  ShowNextTip,
  // Pop-up menu of the index tree
  PopupMoveUp,
  PopupMoveDown,
  PopupMoveRight,
  PopupMoveLeft,
  PopupEditItem,
  PopupDeleteItem,
  // Pop-up menu of the file list
  PopupOpenFile,
  PopupRenameFile,
  PopupDeleteFile,
  // Controls
  AddressLabel,
  SelectFilesGroup,
  IndexTreeGroup,
  FileTypesGroup,
  IndexingTypeGroup,
  OutputGroup,
  FilterButton,
  HtmlBox,
  ImagesBox,
  MediaBox,
  TextBox,
  OthersBox,
  AllTypesBox,
  OnlySelectedRadio,
  AllInFolderRadio,
  AllWithoutFilesRadio,
  AllRadio,
  SinglePageRadio,
  FramesetRadio,
  HhcRadio,
  HhcAndPageRadio,
  NameColumn,
  TypeColumn,
  // Toolbar tooltips, in button order
  TipSelectFolder,
  TipReopenFolder,
  TipCreateIndexingProject,
  TipEditItem,
  TipDeleteItem,
  TipTransformToSimpleList,
  TipMoveUp,
  TipMoveDown,
  TipMoveRight,
  TipMoveLeft,
  TipUndo,
  TipRedo,
  TipStartIndexing,
  TipStopIndexing,
  TipViewOutputFile,
  TipOptions,
  // Accessible names of controls that show no caption of their own
  AddressBarName,
  FolderTreeName,
  FileListName,
  IndexTreeName,
  StatusPanelName,
  ProgressName,
  ProcessingPanelName,
  Count
};

enum class CaptionKind {
  Menu,
  MenuItem,
  PopupItem,
  Label,
  Group,
  Button,
  CheckBox,
  Radio,
  Column,
  Tooltip,
  AccessibleName  // what a screen reader calls a control; "&" and a final ":" left out
};

// A caption: the text of `Slot` (none when 0), then `After`, then the text
// of `SecondSlot` (none when 0); a menu item with a `Shortcut` shows a tab
// and that fixed, untranslated text after it.
struct CaptionEntry {
  CaptionId Id;
  std::string_view Key;  // stable, unique: the widget's object-name suffix
  CaptionKind Kind;
  int Slot;
  std::string_view After = {};
  int SecondSlot = 0;
  std::string_view Shortcut = {};
};

// The whole table, one entry per CaptionId in enum order.
std::span<const CaptionEntry> CaptionTable();

const CaptionEntry& Caption(CaptionId id);

// The text `entry` shows with `strings`.
std::string CaptionText(const CaptionEntry& entry, const InterfaceStrings& strings);
std::string CaptionText(CaptionId id, const InterfaceStrings& strings);

}  // namespace veltrix
