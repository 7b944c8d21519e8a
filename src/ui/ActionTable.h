#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "i18n/CaptionTable.h"
#include "project/Commands.h"

namespace veltrix::ui {

// Every command the window offers through a menu item, a toolbar button or
// an invisible shortcut.
enum class ActionId {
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
  RecentProject1,
  RecentProject2,
  RecentProject3,
  RecentProject4,
  Exit,
  MoveUp,
  MoveDown,
  MoveRight,
  MoveLeft,
  EditItem,
  DeleteItem,
  TransformToSimpleList,
  Undo,
  Redo,
  ExpandAll,
  CollapseAll,
  ClearLinks,
  HelpTopics,
  About,
  HomePage,
  ShowNextTip,
  OpenEntry,  // F9: the selected entry's page in the browser
  StopScan,   // Escape: stops a running scan or index building
  Count
};

inline constexpr std::size_t ActionCount = static_cast<std::size_t>(ActionId::Count);

// The menus of the menu bar; Hidden holds the invisible shortcuts.
enum class MenuId { File, Edit, View, Tools, Help, Hidden };

// How one command appears. `caption` is its menu text in the core's caption
// table (none: the recent projects, whose captions are paths, and the
// invisible shortcuts), `tooltip` its button's tooltip there; `key` the key
// sequence Qt binds (the caption shows the fixed shortcut text); `command`
// the core's command whose menu and toolbar states it follows;
// `toolbarPosition` and `picture` place its button (-1: none).
// `separatorBefore` draws a menu separator above it.
struct ActionEntry {
  ActionId id;
  std::string_view objectName;
  MenuId menu;
  std::optional<CaptionId> caption;
  std::optional<CaptionId> tooltip;
  std::string_view key;
  std::optional<Command> command;
  int toolbarPosition;
  int picture;
  bool separatorBefore;
};

// The table in menu order.
const std::array<ActionEntry, ActionCount>& ActionEntries();
const ActionEntry& EntryOf(ActionId id);

// Top-level menus in order with their captions and object names.
struct MenuEntry {
  MenuId id;
  CaptionId caption;
  std::string_view objectName;
};
const std::array<MenuEntry, 5>& MenuEntries();

// Toolbar: 23 positions; these are separators.
inline constexpr std::array<int, 7> ToolbarSeparators{2, 4, 8, 13, 16, 19, 21};
inline constexpr int ToolbarPositions = 23;

}  // namespace veltrix::ui
