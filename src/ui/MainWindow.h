#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "app/AppState.h"
#include "app/ColourFields.h"
#include "app/Startup.h"
#include "platform/ShellIntegration.h"
#include "project/FocusCycle.h"
#include "ui/ActionTable.h"
#include "ui/QtUi.h"
#include "ui/WindowLayout.h"
#include "ui/views/QtShellServices.h"

namespace veltrix::views {
class AddressBar;
class FileListView;
class FolderTreeView;
class IndexTreeView;
class OptionGroups;
}  // namespace veltrix::views

namespace veltrix::ui {

class BusyGate;
class CommandActions;
class MainMenus;
class MainStatusBar;
class MainToolBar;

// The main window: it owns the program's state and binds it. Every menu
// item, button and shortcut goes through Run(), which calls the core and
// then re-reads what the core changed (Refresh); the window decides nothing
// the core can decide.
class MainWindow : public QMainWindow, private StartupHooks {
  Q_OBJECT

 public:
  // `programFolder` is where index.ini, Languages/ and Images/ are found
  // (ending in the separator).
  explicit MainWindow(std::string programFolder, QWidget* parent = nullptr);
  ~MainWindow() override;

  AppState& State() { return state_; }
  QtUi& Dialogs() { return ui_; }
  MainStatusBar& StatusBar() { return *statusBar_; }
  MainToolBar& ToolBar() { return *toolBar_; }
  CommandActions& Actions() { return *actions_; }

  // The start-up sequence, ending with the folder or project file of the
  // command line (`argument` as collected: one name, or several each
  // followed by a carriage return).
  void StartUp(const std::string& argument);

  // Runs a command as its menu item, button or shortcut would. While Busy,
  // only Stop Indexing and the Escape command act.
  void Run(ActionId id);

  // Re-reads every aspect of the core whose revision moved, and the command
  // states.
  void Refresh();

  // Sets every caption of the window from the interface strings.
  void ApplyCaptions();

  // Hands dropped or named files to the project-file loader.
  void OpenDroppedFiles(const QStringList& paths);

  // Where the Options dialog reads and changes the folder-menu entry; tests
  // put a fake in place.
  void SetShellIntegration(ShellIntegration* integration) { shellIntegration_ = integration; }

 private slots:
  // A view called the core itself: re-read what else changed.
  void ViewChangedCore();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // StartupHooks
  void PlaceWindow(const WindowGeometry& geometry) override;
  void ShowWindow(std::int64_t height) override;
  void ShowTipOfTheDay() override;

  // Tab and Shift+Tab follow the core's focus cycle.
  bool focusNextPrevChild(bool next) override;
  std::optional<FocusStop> StopOf(const QWidget* widget) const;
  QWidget* WidgetOf(FocusStop stop) const;

  // The views of the central area and their refresh (MainWindowViews.cpp).
  WindowViews CreateViews();
  void RefreshViews();

  void Execute(ActionId id);
  // After a command: re-read the core and honour a close that waited.
  void Finished();
  void StoreGeometry();
  // The screen area a window of ours may take (without the panels).
  QRect AvailableArea() const;
  // Opens `page` of the help (a file name in help/), or the help as a whole
  // when it has no such page; false when there is no help at all.
  bool OpenHelp(const QString& page = {});
  void ShowHelpTopics();
  // The small dialogs (MainWindowDialogs.cpp).
  void EditItem();
  void ShowAbout();
  void ClearLinks();
  // The Options dialog and its help (MainWindowOptions.cpp).
  void ShowOptions();
  void ShowOptionsHelp(int topic);

  QtUi ui_;
  views::QtShellServices shell_;
  AppState state_;
  CommandActions* actions_;
  std::unique_ptr<MainMenus> menus_;
  MainToolBar* toolBar_;
  MainStatusBar* statusBar_;
  BusyGate* gate_;
  WindowFrames frames_;
  views::AddressBar* addressBar_ = nullptr;
  views::FolderTreeView* folderTree_ = nullptr;
  views::FileListView* fileList_ = nullptr;
  views::OptionGroups* optionGroups_ = nullptr;
  views::IndexTreeView* indexTree_ = nullptr;
  std::uint64_t seenCaptions_ = 0;
  bool placed_ = false;  // index.ini gave the window its place
  ShellIntegration* shellIntegration_ = &PlatformShellIntegration();
  ColourMemory optionColours_;  // the Options dialog's colour fields, for the program's life
};

}  // namespace veltrix::ui
