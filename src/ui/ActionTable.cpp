#include "ui/ActionTable.h"

namespace veltrix::ui {

namespace {

using enum ActionId;
using C = Command;

constexpr std::array<ActionSpec, ActionCount> Specs{{
    // id, object name, menu, slot, shortcut text, key, command, toolbar, picture, separator
    {SelectFolder, "selectFolder", MenuId::File, 3, "Ctrl+D", "Ctrl+D", C::SelectFolder, 0, 0,
     false},
    {ReopenFolder, "reopenFolder", MenuId::File, 4, "F5", "F5", C::ReopenFolder, 1, 1, false},
    {CreateIndexingProject, "createIndexingProject", MenuId::File, 5, "Ctrl+I", "Ctrl+I",
     C::CreateIndexingProject, 3, 2, true},
    {LoadProject, "loadProject", MenuId::File, 6, "Ctrl+F11", "Ctrl+F11", C::LoadProject, -1, -1,
     false},
    {SaveProject, "saveProject", MenuId::File, 7, "Ctrl+F12", "Ctrl+F12", C::SaveProject, -1, -1,
     false},
    {StartIndexing, "startIndexing", MenuId::File, 8, "Ctrl+S", "Ctrl+S", C::StartIndexing, 17, 12,
     true},
    {StopIndexing, "stopIndexing", MenuId::File, 9, "Ctrl+Q", "Ctrl+Q", C::StopIndexing, 18, 13,
     false},
    {Options, "options", MenuId::File, 10, "Ctrl+Enter", "Ctrl+Return", C::Options, 22, 15, true},
    {OpenFile, "openFile", MenuId::File, 11, "Ctrl+O", "Ctrl+O", C::OpenFile, -1, -1, true},
    {RenameFile, "renameFile", MenuId::File, 12, "", "", C::RenameFile, -1, -1, false},
    {DeleteFile, "deleteFile", MenuId::File, 13, "Del", "", C::DeleteFile, -1, -1, false},
    {ViewOutputFile, "viewOutputFile", MenuId::File, 14, "Ctrl+B", "Ctrl+B", C::ViewOutputFile, 20,
     14, true},
    {RecentProject1, "recentProject1", MenuId::File, 0, "", "", std::nullopt, -1, -1, true},
    {RecentProject2, "recentProject2", MenuId::File, 0, "", "", std::nullopt, -1, -1, false},
    {RecentProject3, "recentProject3", MenuId::File, 0, "", "", std::nullopt, -1, -1, false},
    {RecentProject4, "recentProject4", MenuId::File, 0, "", "", std::nullopt, -1, -1, false},
    {Exit, "exit", MenuId::File, 15, "Alt+F4", "Alt+F4", std::nullopt, -1, -1, true},
    {MoveUp, "moveUp", MenuId::Edit, 17, "Ctrl+Up", "Ctrl+Up", C::MoveUp, 9, 6, false},
    {MoveDown, "moveDown", MenuId::Edit, 18, "Ctrl+Down", "Ctrl+Down", C::MoveDown, 10, 7, false},
    {MoveRight, "moveRight", MenuId::Edit, 19, "Ctrl+Right", "Ctrl+Right", C::MoveRight, 11, 8,
     false},
    {MoveLeft, "moveLeft", MenuId::Edit, 20, "Ctrl+Left", "Ctrl+Left", C::MoveLeft, 12, 9, false},
    {EditItem, "editItem", MenuId::Edit, 21, "Ctrl+R", "Ctrl+R", C::EditItem, 5, 3, true},
    {DeleteItem, "deleteItem", MenuId::Edit, 22, "Ctrl+Del", "Ctrl+Del", C::DeleteItem, 6, 4,
     false},
    {TransformToSimpleList, "transformToSimpleList", MenuId::Edit, 23, "Ctrl+T", "Ctrl+T",
     C::TransformToSimpleList, 7, 5, false},
    {Undo, "undo", MenuId::Edit, 24, "Ctrl+Z", "Ctrl+Z", C::Undo, 14, 10, true},
    {Redo, "redo", MenuId::Edit, 25, "Ctrl+Y", "Ctrl+Y", C::Redo, 15, 11, false},
    {ExpandAll, "expandAll", MenuId::View, 27, "Ctrl+E", "Ctrl+E", C::ExpandAll, -1, -1, false},
    {CollapseAll, "collapseAll", MenuId::View, 28, "Ctrl+L", "Ctrl+L", C::CollapseAll, -1, -1,
     false},
    {ClearLinks, "clearLinks", MenuId::Tools, 30, "", "", C::ClearLinks, -1, -1, false},
    {HelpTopics, "helpTopics", MenuId::Help, 32, "F1", "F1", C::HelpTopics, -1, -1, false},
    {About, "about", MenuId::Help, 33, "F2", "F2", C::About, -1, -1, false},
    {HomePage, "homePage", MenuId::Help, 0, "", "", std::nullopt, -1, -1, true},
    {ShowNextTip, "showNextTip", MenuId::Help, 35, "F3", "F3", C::ShowNextTip, -1, -1, true},
    {OpenEntry, "openEntry", MenuId::Hidden, 0, "F9", "F9", std::nullopt, -1, -1, false},
    {StopScan, "stopScan", MenuId::Hidden, 0, "Escape", "Escape", std::nullopt, -1, -1, false},
}};

constexpr std::array<MenuSpec, 5> Menus{{
    {MenuId::File, 2, "fileMenu"},
    {MenuId::Edit, 16, "editMenu"},
    {MenuId::View, 26, "viewMenu"},
    {MenuId::Tools, 29, "toolsMenu"},
    {MenuId::Help, 31, "helpMenu"},
}};

constexpr bool InTableOrder() {
  for (std::size_t i = 0; i < Specs.size(); ++i) {
    if (static_cast<std::size_t>(Specs[i].id) != i) return false;
  }
  return true;
}
static_assert(InTableOrder(), "ActionSpecs must list every ActionId in enum order");

}  // namespace

const std::array<ActionSpec, ActionCount>& ActionSpecs() { return Specs; }

const ActionSpec& SpecOf(ActionId id) { return Specs[static_cast<std::size_t>(id)]; }

const std::array<MenuSpec, 5>& MenuSpecs() { return Menus; }

bool AwaitsDialog(ActionId id) {
  return id == ActionId::Options || id == ActionId::EditItem || id == ActionId::About ||
         id == ActionId::ShowNextTip || id == ActionId::ClearLinks;
}

}  // namespace veltrix::ui
