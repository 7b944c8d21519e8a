#pragma once

#include <array>
#include <cstddef>

namespace veltrix {

// The commands of the main window whose enabled state the core decides.
enum class Command : std::size_t {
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
  ShowNextTip,
  Count
};

// Which item commands the selected index item allows; the index tree's
// selection rules compute it and the command table reads it.
struct ItemCommandFlags {
  bool MoveUp = false;
  bool MoveDown = false;
  bool MoveRight = false;
  bool MoveLeft = false;
  bool Edit = false;
  bool Delete = false;
};

// Enabled state of each command's menu item and toolbar button. Some
// operations enable one without the other, so both are kept.
class CommandStates {
 public:
  CommandStates() {
    menu_.fill(true);
    toolbar_.fill(true);
  }
  void Enable(Command c, bool on) { EnableMenu(c, on), EnableToolbar(c, on); }
  void EnableMenu(Command c, bool on) { menu_[Index(c)] = on; }
  void EnableToolbar(Command c, bool on) { toolbar_[Index(c)] = on; }
  bool MenuEnabled(Command c) const { return menu_[Index(c)]; }
  bool ToolbarEnabled(Command c) const { return toolbar_[Index(c)]; }
  bool operator==(const CommandStates&) const = default;

 private:
  static constexpr std::size_t Index(Command c) { return static_cast<std::size_t>(c); }
  std::array<bool, static_cast<std::size_t>(Command::Count)> menu_{};
  std::array<bool, static_cast<std::size_t>(Command::Count)> toolbar_{};
};

}  // namespace veltrix
