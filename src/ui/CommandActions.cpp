/*
 * Creates the QActions for every ActionTable row and keeps them current. The constructor builds
 * one menu action per row, plus a separate button action for rows with a toolbar position, and
 * both call the same callback with the row's id. ApplyCaptions sets texts from the caption table,
 * and ApplyStates sets enabled flags from the core's command states. Both expect the constructor
 * to have filled the actions and skip rows lacking a caption or command.
 */
#include "ui/CommandActions.h"

#include <QWidget>

#include "ui/QtText.h"

namespace veltrix::ui {

namespace {

QString Capitalised(std::string_view name) {
  QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  // Only the first letter changes: "selectFolder" becomes "SelectFolder", giving
  // "actionSelectFolder".
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// A caption without its "&" mnemonic markers, for tooltips and accessible names.
QString Plain(QString caption) {
  // "&&" is a literal ampersand, so it is parked as \x01 while single "&" markers are removed,
  // then restored: "Save && &Exit" becomes "Save & Exit".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption.trimmed();
}

}  // namespace

CommandActions::CommandActions(QWidget* window, std::function<void(ActionId)> run)
    : QObject(window) {
  for (const ActionEntry& entry : ActionEntries()) {
    const ActionId id = entry.id;
    // Each action has the window as its Qt parent, which owns it and deletes it with the window.
    auto* menu = new QAction(window);
    menu->setObjectName(QStringLiteral("action") + Capitalised(entry.objectName));
    if (!entry.key.empty()) {
      menu->setShortcut(QKeySequence(QString::fromLatin1(entry.key.data(), entry.key.size())));
      // Shortcuts act in the whole window, wherever the focus is.
      menu->setShortcutContext(Qt::WindowShortcut);
    }
    // The lambda copies `run` and `id`, so every action keeps its own id after the loop moves on.
    connect(menu, &QAction::triggered, this, [run, id] { run(id); });
    menu_[Index(id)] = menu;
    if (entry.toolbarPosition >= 0) {
      auto* button = new QAction(window);
      button->setObjectName(QStringLiteral("button") + Capitalised(entry.objectName));
      connect(button, &QAction::triggered, this, [run, id] { run(id); });
      button_[Index(id)] = button;
    }
  }
  // Ctrl+Enter on the keypad too.
  Menu(ActionId::Options)
      ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Return")),
                      QKeySequence(QStringLiteral("Ctrl+Enter"))});
}

void CommandActions::ApplyCaptions(const AppState& state) {
  for (const ActionEntry& entry : ActionEntries()) {
    if (!entry.caption) continue;
    QAction* menu = Menu(entry.id);
    menu->setText(ToDisplay(CaptionText(*entry.caption, state.strings)));
    // Only the part before the first tab feeds the tooltip, so shortcut text after a tab stays out
    // of it.
    const QString plain = Plain(menu->text().section(QLatin1Char('\t'), 0, 0));
    menu->setToolTip(plain);
    if (QAction* button = Button(entry.id)) {
      const QString tip =
          entry.tooltip ? Plain(ToDisplay(CaptionText(*entry.tooltip, state.strings))) : plain;
      button->setText(tip);
      button->setToolTip(tip);
    }
  }
}

void CommandActions::ApplyStates(const AppState& state) {
  for (const ActionEntry& entry : ActionEntries()) {
    // Rows without a command, such as the recent projects, Exit, HomePage, OpenEntry and StopScan,
    // keep their enabled state untouched.
    if (!entry.command) continue;
    // Menu and toolbar states are asked for separately, so a command can be usable from the menu
    // while its button is disabled.
    Menu(entry.id)->setEnabled(state.commands.MenuEnabled(*entry.command));
    if (QAction* button = Button(entry.id)) {
      button->setEnabled(state.commands.ToolbarEnabled(*entry.command));
    }
  }
}

}  // namespace veltrix::ui
