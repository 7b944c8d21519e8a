/*
 * Dispatches every command id to the code that carries it out, and holds the help and drop
 * handlers. Run is the entry: while Busy it turns away all but the stop commands, then calls
 * Execute and afterwards Finished to re-read the core. Most cases hand AppState, or its project,
 * settings, strings and dialog interface, straight to core functions. The window's own methods
 * handle renaming, help, its dialogs and the home page. Execute itself never closes the window; it
 * only sets CloseRequested.
 */
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <string_view>

#include "app/FileListCommands.h"
#include "app/FolderCommands.h"
#include "app/IndexingCommands.h"
#include "app/ProjectCommands.h"
#include "app/WindowCommands.h"
#include "generate/IndexBuilder.h"
#include "generate/StartIndexing.h"
#include "i18n/StringSlots.h"
#include "project/FolderScan.h"
#include "project/index/History.h"
#include "project/index/IndexEditing.h"
#include "project/index/IndexMoves.h"
#include "project/index/IndexSelection.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/views/FileListView.h"

namespace veltrix::ui {

void MainWindow::Run(ActionId id) {
  // Settled: while Busy only the stop commands act.
  if (state_.Busy && id != ActionId::StopIndexing && id != ActionId::StopScan) return;
  Execute(id);
  // Finished refreshes from the core after every command and closes the window when CloseRequested
  // is set and nothing is Busy.
  Finished();
}

void MainWindow::Execute(ActionId id) {
  switch (id) {
    case ActionId::SelectFolder: {
      const std::string folder = ui_.ChooseFolder(
          {state_.strings[Slot::SelectFolderToIndex], state_.project.ProjectFolder});
      // An empty result from the folder dialog opens nothing.
      if (!folder.empty()) OpenFolder(state_, folder);
      break;
    }
    case ActionId::ReopenFolder:
      ReopenFolder(state_);
      break;
    case ActionId::CreateIndexingProject:
      CreateIndexingProject(state_);
      break;
    case ActionId::StartIndexing:
      // StartIndexing can ask for the program to close afterwards; only the request is recorded
      // here, and Finished performs the close.
      if (StartIndexing(state_, {.FileCheck = WindowFileCheck(state_)}).CloseProgram) {
        state_.CloseRequested = true;
      }
      break;
    case ActionId::StopIndexing:
      StopIndexing(state_);
      break;
    case ActionId::OpenFile:
      OpenSelectedFile(state_);
      break;
    case ActionId::RenameFile:
      // This only starts editing in the file list view.
      fileList_->StartRename();
      break;
    case ActionId::DeleteFile:
      DeleteSelectedFile(state_);
      break;
    case ActionId::ViewOutputFile:
      ViewOutputFile(state_);
      break;
    case ActionId::LoadProject:
      LoadProjectCommand(state_);
      break;
    case ActionId::SaveProject:
      SaveProjectCommand(state_);
      break;
    case ActionId::RecentProject1:
    case ActionId::RecentProject2:
    case ActionId::RecentProject3:
    case ActionId::RecentProject4:
      // The difference of the ids gives the zero-based item: RecentProject3 minus RecentProject1
      // is 2, given that the four ids are consecutive.
      OpenRecentProject(state_, static_cast<std::size_t>(id) -
                                    static_cast<std::size_t>(ActionId::RecentProject1));
      break;
    case ActionId::MoveUp:
      MoveSelectionUp(state_.project, state_.settings, state_.strings, *state_.ui);
      break;
    case ActionId::MoveDown:
      MoveSelectionDown(state_.project, state_.settings, state_.strings, *state_.ui);
      break;
    case ActionId::MoveRight:
      MoveSelectionRight(state_.project, state_.settings, state_.strings, *state_.ui);
      break;
    case ActionId::MoveLeft:
      MoveSelectionLeft(state_.project, state_.settings, state_.strings, *state_.ui);
      break;
    case ActionId::DeleteItem:
      DeleteSelectedItem(state_.project, state_.settings, state_.strings, *state_.ui);
      break;
    case ActionId::TransformToSimpleList:
      TransformToSimpleList(state_.project, state_.settings);
      break;
    case ActionId::ExpandAll:
      ExpandAll(state_.project, state_.settings);
      break;
    case ActionId::CollapseAll:
      CollapseAll(state_.project, state_.settings);
      break;
    case ActionId::OpenEntry:
      OpenSelectedEntryFile(state_.project, state_.strings, *state_.ui,
                            [this](const std::string& path) {
                              return ui_.openUrl(QUrl::fromLocalFile(PathToQString(path)));
                            });
      break;
    case ActionId::Undo:
      Undo(state_.project, state_.settings, state_.strings, *state_.ui);
      break;
    case ActionId::Redo:
      Redo(state_.project, state_.settings, state_.strings, *state_.ui);
      break;
    case ActionId::Exit:
      // Exit only records the request; Finished closes the window once it is not Busy.
      state_.CloseRequested = true;
      break;
    case ActionId::HelpTopics:
      ShowHelpTopics();
      break;
    case ActionId::EditItem:
      EditItem();
      break;
    case ActionId::About:
      ShowAbout();
      break;
    case ActionId::Options:
      ShowOptions();
      break;
    case ActionId::ShowNextTip:
      ShowTipOfTheDay();
      break;
    case ActionId::ClearLinks:
      ClearLinks();
      break;
    case ActionId::HomePage:
      // The maker's page is a build setting; without one, our own help.
      if (std::string_view(VELTRIX_HOME_PAGE).empty()) {
        ShowHelpTopics();
      } else {
        ui_.openUrl(QUrl(QStringLiteral(VELTRIX_HOME_PAGE)));
      }
      break;
    case ActionId::StopScan:
      RequestStop(state_);
      break;
    // Any id without a case here does nothing.
    default:
      break;
  }
}

bool MainWindow::OpenHelp(const QString& page) {
  // The page itself when the help has it; else the compiled help file when a
  // program takes it, else the help's contents page in the browser.
  const QString folder = PathToQString(state_.ProgramFolder);
  QStringList candidates;
  if (!page.isEmpty()) candidates << folder + QStringLiteral("help/") + page;
  candidates << folder + QStringLiteral("index.chm") << folder + QStringLiteral("help/index.html");
  for (const QString& help : candidates) {
    // A file that exists but fails to open falls through to the next candidate.
    if (QFileInfo::exists(help) && ui_.openUrl(QUrl::fromLocalFile(help))) return true;
  }
  return false;
}

void MainWindow::ShowHelpTopics() {
  // The message only when there is no help at all.
  if (OpenHelp()) return;
  ui_.ShowMessage(InsertName(state_.strings[Slot::FileNotFound], "index.chm"), MessageIcon::Error);
}

void MainWindow::OpenDroppedFiles(const QStringList& paths) {
  // Drops while Busy are refused, as dragEnterEvent already rejects them.
  if (state_.Busy || paths.isEmpty()) return;
  std::string names;
  // Each path is written in native separators and followed by a carriage return, the form the
  // loader takes for several names: two files a and b give "a\rb\r".
  for (const QString& path : paths) names += PathFromQString(QDir::toNativeSeparators(path)) + '\r';
  LoadDroppedNames(state_, names);
  // Dropping does not go through Run, so Finished is called here to refresh.
  Finished();
}

}  // namespace veltrix::ui
