#pragma once

#include <QMenu>
#include <QMenuBar>
#include <array>

#include "ui/CommandActions.h"

namespace veltrix::ui {

// The menu bar (File, Edit, View, the hidden Tools, Help), the invisible
// F9 and Escape shortcuts, and the items of the two pop-up menus (the views
// show them). Menus are found by object name: fileMenu, editMenu, viewMenu,
// toolsMenu, helpMenu.
class MainMenus {
 public:
  MainMenus(QMenuBar* bar, QWidget* window, const CommandActions& actions);

  // Menu titles from the interface strings.
  void ApplyCaptions(const AppState& state);
  // Shows the recent-project items whose caption is not empty, with the
  // separator after them while any is shown.
  void ShowRecentProjects(const std::array<QString, 4>& captions);

  // The pop-up menus' items: the menu bar's actions, so they are enabled
  // together with them.
  QList<QAction*> IndexTreeItems() const { return indexTreeItems_; }
  QList<QAction*> FileListItems() const { return fileListItems_; }
  QMenu* Top(MenuId id) const { return top_[static_cast<std::size_t>(id)]; }

 private:
  const CommandActions& actions_;
  std::array<QMenu*, 5> top_{};
  QAction* recentSeparator_ = nullptr;
  QList<QAction*> indexTreeItems_;
  QList<QAction*> fileListItems_;
};

}  // namespace veltrix::ui
