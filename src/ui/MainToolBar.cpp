#include "ui/MainToolBar.h"

#include <QToolButton>
#include <algorithm>

#include "ui/Pictures.h"

namespace veltrix::ui {

namespace {

const ActionSpec* ButtonSpecAt(int position) {
  for (const ActionSpec& spec : ActionSpecs()) {
    if (spec.toolbarPosition == position) return &spec;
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
    const ActionSpec* spec = ButtonSpecAt(position);
    if (spec == nullptr) continue;
    QAction* action = actions.Button(spec->id);
    action->setIcon(ToolbarIcon(spec->picture));
    addAction(action);
    if (QWidget* button = widgetForAction(action)) {
      button->setObjectName(action->objectName() + QStringLiteral("Widget"));
      button->setFocusPolicy(Qt::NoFocus);
      buttons_[position] = button;
    }
  }
}

QWidget* MainToolBar::ButtonAt(int position) const {
  return position >= 0 && position < ToolbarPositions ? buttons_[position] : nullptr;
}

}  // namespace veltrix::ui
