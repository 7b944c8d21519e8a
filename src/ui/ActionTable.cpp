/*
 * Defines one constexpr table with a row for each ActionId, plus the list of top-level menus. The
 * table is indexed directly by enum value, so EntryOf needs no search. A static_assert checks at
 * compile time that each row's id equals its position. CommandActions walks ActionEntries to
 * create menu items, toolbar buttons and shortcuts, and takes their captions and commands from the
 * rows.
 */
#include "ui/ActionTable.h"

namespace veltrix::ui {

namespace {

using enum ActionId;
using C = Command;

// Rows must follow ActionId order, and the size is ActionCount, so a new id needs its row at the
// matching place; a missing row would be value-initialised with id 0 and fail the order check.
// Toolbar positions skip 2, 4, 8, 13, 16, 19 and 21, the ToolbarSeparators slots, so the 16
// buttons and 7 separators fill the 23 ToolbarPositions. Pictures 0 to 15 are each used once, in
// an order independent of position. Ctrl+Q and Escape here are the stop keys BusyGate lets
// through.
constexpr std::array<ActionEntry, ActionCount> Entries{{
    // id, object name, menu, caption, tooltip, key, command, toolbar, picture, separator
    {SelectFolder, "selectFolder", MenuId::File, CaptionId::SelectFolder,
     CaptionId::TipSelectFolder, "Ctrl+D", C::SelectFolder, 0, 0, false},
    {ReopenFolder, "reopenFolder", MenuId::File, CaptionId::ReopenFolder,
     CaptionId::TipReopenFolder, "F5", C::ReopenFolder, 1, 1, false},
    {CreateIndexingProject, "createIndexingProject", MenuId::File, CaptionId::CreateIndexingProject,
     CaptionId::TipCreateIndexingProject, "Ctrl+I", C::CreateIndexingProject, 3, 2, true},
    {LoadProject, "loadProject", MenuId::File, CaptionId::LoadProject, std::nullopt, "Ctrl+F11",
     C::LoadProject, -1, -1, false},
    {SaveProject, "saveProject", MenuId::File, CaptionId::SaveProject, std::nullopt, "Ctrl+F12",
     C::SaveProject, -1, -1, false},
    {StartIndexing, "startIndexing", MenuId::File, CaptionId::StartIndexing,
     CaptionId::TipStartIndexing, "Ctrl+S", C::StartIndexing, 17, 12, true},
    {StopIndexing, "stopIndexing", MenuId::File, CaptionId::StopIndexing,
     CaptionId::TipStopIndexing, "Ctrl+Q", C::StopIndexing, 18, 13, false},
    {Options, "options", MenuId::File, CaptionId::Options, CaptionId::TipOptions, "Ctrl+Return",
     C::Options, 22, 15, true},
    {OpenFile, "openFile", MenuId::File, CaptionId::OpenFile, std::nullopt, "Ctrl+O", C::OpenFile,
     -1, -1, true},
    {RenameFile, "renameFile", MenuId::File, CaptionId::RenameFile, std::nullopt, "", C::RenameFile,
     -1, -1, false},
    {DeleteFile, "deleteFile", MenuId::File, CaptionId::DeleteFile, std::nullopt, "", C::DeleteFile,
     -1, -1, false},
    {ViewOutputFile, "viewOutputFile", MenuId::File, CaptionId::ViewOutputFile,
     CaptionId::TipViewOutputFile, "Ctrl+B", C::ViewOutputFile, 20, 14, true},
    {RecentProject1, "recentProject1", MenuId::File, std::nullopt, std::nullopt, "", std::nullopt,
     -1, -1, true},
    {RecentProject2, "recentProject2", MenuId::File, std::nullopt, std::nullopt, "", std::nullopt,
     -1, -1, false},
    {RecentProject3, "recentProject3", MenuId::File, std::nullopt, std::nullopt, "", std::nullopt,
     -1, -1, false},
    {RecentProject4, "recentProject4", MenuId::File, std::nullopt, std::nullopt, "", std::nullopt,
     -1, -1, false},
    {Exit, "exit", MenuId::File, CaptionId::Exit, std::nullopt, "Alt+F4", std::nullopt, -1, -1,
     true},
    {MoveUp, "moveUp", MenuId::Edit, CaptionId::MoveUp, CaptionId::TipMoveUp, "Ctrl+Up", C::MoveUp,
     9, 6, false},
    {MoveDown, "moveDown", MenuId::Edit, CaptionId::MoveDown, CaptionId::TipMoveDown, "Ctrl+Down",
     C::MoveDown, 10, 7, false},
    {MoveRight, "moveRight", MenuId::Edit, CaptionId::MoveRight, CaptionId::TipMoveRight,
     "Ctrl+Right", C::MoveRight, 11, 8, false},
    {MoveLeft, "moveLeft", MenuId::Edit, CaptionId::MoveLeft, CaptionId::TipMoveLeft, "Ctrl+Left",
     C::MoveLeft, 12, 9, false},
    {EditItem, "editItem", MenuId::Edit, CaptionId::EditItem, CaptionId::TipEditItem, "Ctrl+R",
     C::EditItem, 5, 3, true},
    {DeleteItem, "deleteItem", MenuId::Edit, CaptionId::DeleteItem, CaptionId::TipDeleteItem,
     "Ctrl+Del", C::DeleteItem, 6, 4, false},
    {TransformToSimpleList, "transformToSimpleList", MenuId::Edit, CaptionId::TransformToSimpleList,
     CaptionId::TipTransformToSimpleList, "Ctrl+T", C::TransformToSimpleList, 7, 5, false},
    {Undo, "undo", MenuId::Edit, CaptionId::Undo, CaptionId::TipUndo, "Ctrl+Z", C::Undo, 14, 10,
     true},
    {Redo, "redo", MenuId::Edit, CaptionId::Redo, CaptionId::TipRedo, "Ctrl+Y", C::Redo, 15, 11,
     false},
    {ExpandAll, "expandAll", MenuId::View, CaptionId::ExpandAll, std::nullopt, "Ctrl+E",
     C::ExpandAll, -1, -1, false},
    {CollapseAll, "collapseAll", MenuId::View, CaptionId::CollapseAll, std::nullopt, "Ctrl+L",
     C::CollapseAll, -1, -1, false},
    {ClearLinks, "clearLinks", MenuId::Tools, CaptionId::ClearLinks, std::nullopt, "",
     C::ClearLinks, -1, -1, false},
    {HelpTopics, "helpTopics", MenuId::Help, CaptionId::HelpTopics, std::nullopt, "F1",
     C::HelpTopics, -1, -1, false},
    {About, "about", MenuId::Help, CaptionId::About, std::nullopt, "F2", C::About, -1, -1, false},
    {HomePage, "homePage", MenuId::Help, CaptionId::HomePage, std::nullopt, "", std::nullopt, -1,
     -1, true},
    {ShowNextTip, "showNextTip", MenuId::Help, CaptionId::ShowNextTip, std::nullopt, "F3",
     C::ShowNextTip, -1, -1, true},
    {OpenEntry, "openEntry", MenuId::Hidden, std::nullopt, std::nullopt, "F9", std::nullopt, -1, -1,
     false},
    {StopScan, "stopScan", MenuId::Hidden, std::nullopt, std::nullopt, "Escape", std::nullopt, -1,
     -1, false},
}};

// Holds the five visible menus in bar order; MenuId::Hidden has no row, so it has no caption or
// object name.
constexpr std::array<MenuEntry, 5> Menus{{
    {MenuId::File, CaptionId::FileMenu, "fileMenu"},
    {MenuId::Edit, CaptionId::EditMenu, "editMenu"},
    {MenuId::View, CaptionId::ViewMenu, "viewMenu"},
    {MenuId::Tools, CaptionId::ToolsMenu, "toolsMenu"},
    {MenuId::Help, CaptionId::HelpMenu, "helpMenu"},
}};

// Being constexpr, the loop runs during compilation and returns false at the first row whose id
// differs from its index.
constexpr bool InTableOrder() {
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    if (static_cast<std::size_t>(Entries[i].id) != i) return false;
  }
  return true;
}
static_assert(InTableOrder(), "ActionEntries must list every ActionId in enum order");

}  // namespace

const std::array<ActionEntry, ActionCount>& ActionEntries() { return Entries; }

// `id` must be a real action, not Count, because its value indexes the array directly; the
// static_assert makes the row found the one for `id`.
const ActionEntry& EntryOf(ActionId id) { return Entries[static_cast<std::size_t>(id)]; }

const std::array<MenuEntry, 5>& MenuEntries() { return Menus; }

}  // namespace veltrix::ui
