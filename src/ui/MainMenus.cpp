/*
 * Builds the menu bar from the menu and action tables: one QMenu for each menu entry, and each
 * command's menu action appended to its menu in table order. Hidden-menu commands are attached to
 * the window so only their shortcuts work. The same menu actions fill the two pop-up lists, and
 * the recent-project items follow the captions passed in.
 */
#include "ui/MainMenus.h"

#include "ui/QtText.h"

namespace veltrix::ui {

namespace {

QString Name(std::string_view name) {
  // Table names are read as Latin-1 with an explicit length, so the view need not be
  // null-terminated.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

MainMenus::MainMenus(QMenuBar* bar, QWidget* window, const CommandActions& actions)
    : actions_(actions) {
  bar->setObjectName(QStringLiteral("menuBar"));
  for (const MenuEntry& entry : MenuEntries()) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(Name(entry.objectName));
    top_[static_cast<std::size_t>(entry.id)] = menu;
  }
  for (const ActionEntry& entry : ActionEntries()) {
    QAction* action = actions.Menu(entry.id);
    if (entry.menu == MenuId::Hidden) {
      // Never shown: only the shortcut acts, anywhere in the window.
      window->addAction(action);
      continue;
    }
    QMenu* menu = Top(entry.menu);
    if (entry.separatorBefore) {
      QAction* separator = menu->addSeparator();
      // Only the separator placed before Exit is remembered, so ShowRecentProjects can hide it
      // when no project is listed.
      if (entry.id == ActionId::Exit) recentSeparator_ = separator;
    }
    menu->addAction(action);
  }
  // The Tools menu exists with its caption but stays hidden.
  Top(MenuId::Tools)->menuAction()->setVisible(false);

  for (ActionId id :
       {ActionId::MoveUp, ActionId::MoveDown, ActionId::MoveRight, ActionId::MoveLeft}) {
    indexTreeItems_ << actions.Menu(id);
  }
  auto* separator = new QAction(window);
  separator->setSeparator(true);
  indexTreeItems_ << separator << actions.Menu(ActionId::EditItem)
                  << actions.Menu(ActionId::DeleteItem);
  for (ActionId id : {ActionId::OpenFile, ActionId::RenameFile, ActionId::DeleteFile}) {
    fileListItems_ << actions.Menu(id);
  }
  // All four recent items start hidden until the first refresh supplies captions.
  ShowRecentProjects({});
}

void MainMenus::ApplyCaptions(const AppState& state) {
  for (const MenuEntry& entry : MenuEntries()) {
    Top(entry.id)->setTitle(ToDisplay(CaptionText(entry.caption, state.strings)));
  }
}

void MainMenus::ShowRecentProjects(const std::array<QString, 4>& captions) {
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    QAction* action =
        actions_.Menu(static_cast<ActionId>(static_cast<int>(ActionId::RecentProject1) + i));
    action->setText(captions[i]);
    action->setVisible(!captions[i].isEmpty());
    any = any || !captions[i].isEmpty();
  }
  // The separator above the items belongs to Exit; the one after them is
  // the one before Exit.
  if (recentSeparator_) recentSeparator_->setVisible(any);
}

}  // namespace veltrix::ui
