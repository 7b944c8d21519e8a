#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "generate/IndexBuilder.h"
#include "generate/StartIndexing.h"
#include "project/FolderScan.h"
#include "project/index/History.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

namespace veltrix::ui {

void MainWindow::Run(ActionId id) {
  // Settled: while Busy only the stop commands act.
  if (state_.Busy && id != ActionId::StopIndexing && id != ActionId::StopScan) return;
  Execute(id);
  Finished();
}

void MainWindow::Execute(ActionId id) {
  switch (id) {
    case ActionId::SelectFolder: {
      const std::string folder =
          ui_.ChooseFolder({state_.strings[3], state_.project.ProjectFolder});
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
      if (StartIndexing(state_).CloseProgram) closePending_ = true;
      break;
    case ActionId::StopIndexing:
      state_.GenerationStopRequested = true;
      break;
    case ActionId::ViewOutputFile:
      if (!state_.OutputFile.empty() && QFileInfo::exists(PathToQString(state_.OutputFile))) {
        ui_.OpenOutput(state_.OutputFile);
      }
      break;
    case ActionId::Undo:
      Undo(state_);
      break;
    case ActionId::Redo:
      Redo(state_);
      break;
    case ActionId::Exit:
      closePending_ = true;
      break;
    case ActionId::HelpTopics:
    case ActionId::HomePage:
      ShowHelpTopics();
      break;
    case ActionId::StopScan:
      state_.project.StopRequested = true;
      break;
    default:
      break;
  }
}

void MainWindow::ShowHelpTopics() {
  const QString index = PathToQString(state_.ProgramFolder) + QStringLiteral("help/index.html");
  if (QFileInfo::exists(index)) {
    ui_.openUrl(QUrl::fromLocalFile(index));
  } else {
    ui_.ShowMessage(InsertName(state_.strings[59], "index.chm"), MessageIcon::Error);
  }
}

void MainWindow::OpenDroppedFiles(const QStringList&) {}

void MainWindow::OpenEntryPage() {}

}  // namespace veltrix::ui
