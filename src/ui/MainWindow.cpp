#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <algorithm>

#include "app/CommandRefresh.h"
#include "app/ProjectCommands.h"
#include "ui/BusyGate.h"
#include "ui/CommandActions.h"
#include "ui/MainMenus.h"
#include "ui/MainStatusBar.h"
#include "ui/MainToolBar.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/views/Accessibility.h"
#include "ui/views/FileListView.h"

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
  state_.ProgramFolder = std::move(programFolder);
  state_.shell = &shell_;

  actions_ = new CommandActions(this, [this](ActionId id) { Run(id); });
  menus_ = std::make_unique<MainMenus>(menuBar(), this, *actions_);
  toolBar_ = new MainToolBar(*actions_, this);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  statusBar_ = new MainStatusBar(this);
  setStatusBar(statusBar_);
  ui_.AttachStatusBar(statusBar_);
  ui_.AttachStrings(&state_.strings);
  ui_.AttachModalFlag(&state_.ModalDialogOpen);
  ui_.refreshViews = [this] { Refresh(); };

  setCentralWidget(BuildCentralArea(CreateViews(), frames_));
  // The design's size at 96 dpi, or what the layouts need with larger fonts,
  // but never more than the screen offers: a window larger than its screen
  // (a large scale factor on a small one) cannot be placed or used.
  const QSize least = minimumSizeHint().expandedTo(DesignSize);
  const QSize available = AvailableArea().size();
  setMinimumSize(least.boundedTo(available));
  // By default the index tree also gets its designed share of the width.
  resize(QSize(std::max(least.width(), ProportionalWindowWidth(frames_)), least.height())
             .boundedTo(available));

  gate_ = new BusyGate(state_, this);
  gate_->SetStopButton(toolBar_->ButtonAt(EntryOf(ActionId::StopIndexing).toolbarPosition));
  qApp->installEventFilter(gate_);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(gate_);
  // The views read the state and the shell services, which are members and
  // so die before QWidget's destructor closes the window and deletes its
  // children. Close the window and take the views down while both are whole:
  // hiding a view still measures its rows, and a file name still being
  // edited must not reach the core once it is gone.
  fileList_->fileModel()->SetRenameHandler({});
  hide();
  delete takeCentralWidget();
}

void MainWindow::Refresh() {
  RefreshCommands(state_);
  actions_->ApplyStates(state_);
  if (state_.project.Revisions.Captions != seenCaptions_) {
    seenCaptions_ = state_.project.Revisions.Captions;
    ApplyCaptions();
  }
  statusBar_->SetProcessingShown(state_.ProcessingIndicatorShown);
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
  frames_.addressLabel->setText(ToDisplay(CaptionText(CaptionId::AddressLabel, state_.strings)));
  frames_.selectFiles->setTitle(
      ToDisplay(CaptionText(CaptionId::SelectFilesGroup, state_.strings)));
  frames_.customizeItems->setTitle(
      ToDisplay(CaptionText(CaptionId::IndexTreeGroup, state_.strings)));
  frames_.selectFiles->setAccessibleName(frames_.selectFiles->title());
  frames_.customizeItems->setAccessibleName(frames_.customizeItems->title());
  statusBar_->SetAccessibleNames(
      views::AccessibleNameOf(CaptionId::StatusPanelName, state_.strings),
      views::AccessibleNameOf(CaptionId::ProgressName, state_.strings),
      views::AccessibleNameOf(CaptionId::ProcessingPanelName, state_.strings));
}

void MainWindow::Finished() {
  Refresh();
  if (state_.CloseRequested && !state_.Busy) close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Nothing is freed under a running operation: the core asks it to stop
  // and the window closes once it has returned (Finished).
  if (!state_.Busy && !state_.Closed) StoreGeometry();
  if (CloseMainWindow(state_) == CloseOutcome::Deferred) {
    event->ignore();
    return;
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
