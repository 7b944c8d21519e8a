#include "ui/CommandActions.h"

#include <QWidget>

#include "ui/QtText.h"

namespace veltrix::ui {

namespace {

QString Capitalised(std::string_view name) {
  QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// A caption without its "&" mnemonic markers, for tooltips and accessible names.
QString Plain(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption.trimmed();
}

}  // namespace

CommandActions::CommandActions(QWidget* window, std::function<void(ActionId)> run)
    : QObject(window) {
  for (const ActionSpec& spec : ActionSpecs()) {
    const ActionId id = spec.id;
    auto* menu = new QAction(window);
    menu->setObjectName(QStringLiteral("action") + Capitalised(spec.objectName));
    if (!spec.key.empty()) {
      menu->setShortcut(QKeySequence(QString::fromLatin1(spec.key.data(), spec.key.size())));
      // Shortcuts act in the whole window, wherever the focus is.
      menu->setShortcutContext(Qt::WindowShortcut);
    }
    connect(menu, &QAction::triggered, this, [run, id] { run(id); });
    menu_[Index(id)] = menu;
    if (spec.toolbarPosition >= 0) {
      auto* button = new QAction(window);
      button->setObjectName(QStringLiteral("button") + Capitalised(spec.objectName));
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
  for (const ActionSpec& spec : ActionSpecs()) {
    if (!spec.caption) continue;
    QAction* menu = Menu(spec.id);
    menu->setText(ToQString(CaptionText(*spec.caption, state.strings)));
    const QString plain = Plain(menu->text().section(QLatin1Char('\t'), 0, 0));
    menu->setToolTip(plain);
    if (QAction* button = Button(spec.id)) {
      const QString tip =
          spec.tooltip ? Plain(ToQString(CaptionText(*spec.tooltip, state.strings))) : plain;
      button->setText(tip);
      button->setToolTip(tip);
    }
  }
}

void CommandActions::ApplyStates(const AppState& state) {
  for (const ActionSpec& spec : ActionSpecs()) {
    if (!spec.command) continue;
    const bool awaits = AwaitsDialog(spec.id);
    Menu(spec.id)->setEnabled(!awaits && state.commands.MenuEnabled(*spec.command));
    if (QAction* button = Button(spec.id)) {
      button->setEnabled(!awaits && state.commands.ToolbarEnabled(*spec.command));
    }
  }
}

}  // namespace veltrix::ui
