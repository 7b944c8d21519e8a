#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>

#include "app/ProjectCommands.h"
#include "ui/BusyGate.h"
#include "ui/CommandActions.h"
#include "ui/MainMenus.h"
#include "ui/MainStatusBar.h"
#include "ui/MainToolBar.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"

namespace veltrix::ui {

namespace {

// The design's client size; the window never gets smaller.
constexpr QSize DesignSize(758, 534);

}  // namespace

MainWindow::MainWindow(std::string programFolder, QWidget* parent)
    : QMainWindow(parent), ui_(this), state_(ui_) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Veltrix"));
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  setMinimumSize(DesignSize);
  resize(DesignSize);
  state_.ProgramFolder = std::move(programFolder);

  actions_ = new CommandActions(this, [this](ActionId id) { Run(id); });
  menus_ = std::make_unique<MainMenus>(menuBar(), this, *actions_);
  toolBar_ = new MainToolBar(*actions_, this);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  statusBar_ = new MainStatusBar(this);
  setStatusBar(statusBar_);
  ui_.AttachStatusBar(statusBar_);
  ui_.afterEvents = [this] { Refresh(); };

  setCentralWidget(BuildCentralArea(CreateViews(), frames_));

  gate_ = new BusyGate(state_, this);
  gate_->SetStopButton(toolBar_->ButtonAt(SpecOf(ActionId::StopIndexing).toolbarPosition));
  qApp->installEventFilter(gate_);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(gate_); }

void MainWindow::Refresh() {
  actions_->ApplyStates(state_);
  const RecentProjectMenu recent = RecentProjectMenuItems(state_.settings);
  std::array<QString, 4> captions;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (recent.Shown[i]) captions[i] = PathToQString(recent.Captions[i]);
  }
  menus_->ShowRecentProjects(captions);
  RefreshViews();
}

void MainWindow::ApplyCaptions() {
  actions_->ApplyCaptions(state_);
  menus_->ApplyCaptions(state_);
  frames_.addressLabel->setText(ToQString(state_.strings[36]));
  frames_.selectFiles->setTitle(ToQString(state_.strings[37]));
  frames_.customizeItems->setTitle(ToQString(state_.strings[38]));
  frames_.selectFiles->setAccessibleName(frames_.selectFiles->title());
  frames_.customizeItems->setAccessibleName(frames_.customizeItems->title());
}

void MainWindow::Finished() {
  Refresh();
  if (closePending_ && !state_.Busy) {
    closePending_ = false;
    close();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (state_.Busy) {
    // Nothing is freed under a running operation: ask it to stop and close
    // once it has returned.
    closePending_ = true;
    state_.project.StopRequested = true;
    state_.GenerationStopRequested = true;
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    StoreGeometry();
    SaveSettings(state_);
  }
  event->accept();
}

void MainWindow::StoreGeometry() {
  const QRect frame = frameGeometry();
  state_.settings.Top = frame.top();
  state_.settings.Left = frame.left();
  state_.settings.Width = width();
  state_.settings.Height = height();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!state_.Busy && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  event->acceptProposedAction();
  OpenDroppedFiles(paths);
}

}  // namespace veltrix::ui
