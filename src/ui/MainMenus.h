#pragma once

#include <QMenu>
#include <QMenuBar>
#include <array>

#include "ui/CommandActions.h"

namespace veltrix::ui {

// The menu bar (File, Edit, View, the hidden Tools, Help), the never-visible
// menu of the F9 and Escape shortcuts, and the two pop-up menus. Menus are
// found by object name: fileMenu, editMenu, viewMenu, toolsMenu, helpMenu,
// indexTreeMenu, fileListMenu.
class MainMenus {
 public:
  MainMenus(QMenuBar* bar, QWidget* window, const CommandActions& actions);

  // Menu titles from the interface strings.
  void ApplyCaptions(const AppState& state);
  // Shows the recent-project items whose caption is not empty, with the
  // separator after them while any is shown.
  void ShowRecentProjects(const std::array<QString, 4>& captions);

  QMenu* IndexTreeMenu() const { return indexTreeMenu_; }
  QMenu* FileListMenu() const { return fileListMenu_; }
  QMenu* Top(MenuId id) const { return top_[static_cast<std::size_t>(id)]; }

 private:
  const CommandActions& actions_;
  std::array<QMenu*, 5> top_{};
  QAction* recentSeparator_ = nullptr;
  QMenu* indexTreeMenu_;
  QMenu* fileListMenu_;
};

}  // namespace veltrix::ui
