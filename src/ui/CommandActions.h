#pragma once

#include <QAction>
#include <QObject>
#include <array>
#include <functional>

#include "app/AppState.h"
#include "ui/ActionTable.h"

namespace veltrix::ui {

// The QActions of every command: one for its menu item and, for the sixteen
// toolbar commands, a second one for its button, because the core enables
// the two separately. Pop-up menus reuse the menu items' actions. Object
// names: "action<Name>" for menu items, "button<Name>" for toolbar buttons.
class CommandActions : public QObject {
  Q_OBJECT

 public:
  // `run` is called with the command when either action is triggered.
  CommandActions(QWidget* window, std::function<void(ActionId)> run);

  QAction* Menu(ActionId id) const { return menu_[Index(id)]; }
  QAction* Button(ActionId id) const { return button_[Index(id)]; }

  // Menu texts ("caption<TAB>shortcut"), tooltips and accessible names from
  // the interface strings.
  void ApplyCaptions(const AppState& state);
  // Enabled states from the core's command table; commands whose dialog
  // comes later stay disabled.
  void ApplyStates(const AppState& state);

 private:
  static std::size_t Index(ActionId id) { return static_cast<std::size_t>(id); }
  std::array<QAction*, ActionCount> menu_{};
  std::array<QAction*, ActionCount> button_{};
};

}  // namespace veltrix::ui
