/*
 * Fills the toolbar position by position. A position listed in ToolbarSeparators gets a separator.
 * Any other position gets the button action of the table entry holding that position, with its
 * icon. The tool button widgets Qt creates are renamed and recorded by position for ButtonAt.
 */
#include "ui/MainToolBar.h"

#include <QToolButton>
#include <algorithm>

#include "ui/Pictures.h"

namespace veltrix::ui {

namespace {

const ActionEntry* ButtonEntryAt(int position) {
  for (const ActionEntry& entry : ActionEntries()) {
    if (entry.toolbarPosition == position) return &entry;
  }
  return nullptr;
}

}  // namespace

MainToolBar::MainToolBar(const CommandActions& actions, QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("toolBar"));
  setAccessibleName(QStringLiteral("Toolbar"));
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(24, 24));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  toggleViewAction()->setVisible(false);
  for (int position = 0; position < ToolbarPositions; ++position) {
    if (std::ranges::find(ToolbarSeparators, position) != ToolbarSeparators.end()) {
      addSeparator();
      continue;
    }
    const ActionEntry* entry = ButtonEntryAt(position);
    // A position with neither a separator nor a table entry stays empty and its slot stays
    // nullptr.
    if (entry == nullptr) continue;
    QAction* action = actions.Button(entry->id);
    action->setIcon(ToolbarIcon(entry->picture));
    addAction(action);
    if (QWidget* button = widgetForAction(action)) {
      button->setObjectName(action->objectName() + QStringLiteral("Widget"));
      // NoFocus keeps the buttons out of keyboard focus.
      button->setFocusPolicy(Qt::NoFocus);
      buttons_[position] = button;
    }
  }
}

QWidget* MainToolBar::ButtonAt(int position) const {
  return position >= 0 && position < ToolbarPositions ? buttons_[position] : nullptr;
}

}  // namespace veltrix::ui
