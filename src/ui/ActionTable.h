#pragma once

#include <array>
#include <optional>
#include <string_view>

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

// How one command appears. `captionSlot` is the interface string of its
// caption (0: the caption is not a plain string slot); `shortcutText` is the
// fixed text shown after a tab; `key` the key sequence Qt binds (may differ
// in spelling, e.g. "Ctrl+Return"); `command` the core's command whose menu
// and toolbar states it follows; `toolbarPosition` and `picture` place its
// button (-1: none). `separatorBefore` draws a menu separator above it.
struct ActionSpec {
  ActionId id;
  std::string_view objectName;
  MenuId menu;
  int captionSlot;
  std::string_view shortcutText;
  std::string_view key;
  std::optional<Command> command;
  int toolbarPosition;
  int picture;
  bool separatorBefore;
};

// The table in menu order.
const std::array<ActionSpec, ActionCount>& ActionSpecs();
const ActionSpec& SpecOf(ActionId id);

// Top-level menus in order with their caption slots and object names.
struct MenuSpec {
  MenuId id;
  int captionSlot;
  std::string_view objectName;
};
const std::array<MenuSpec, 5>& MenuSpecs();

// Toolbar: 23 positions; these are separators.
inline constexpr std::array<int, 7> ToolbarSeparators{2, 4, 8, 13, 16, 19, 21};
inline constexpr int ToolbarPositions = 23;

// Commands whose dialog comes in a later step: present, always disabled.
bool AwaitsDialog(ActionId id);

}  // namespace veltrix::ui
