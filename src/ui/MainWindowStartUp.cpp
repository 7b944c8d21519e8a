#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include "i18n/Languages.h"
#include "project/FolderScan.h"
#include "project/index/IndexPhase.h"
#include "ui/MainMenus.h"
#include "ui/MainStatusBar.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

namespace veltrix::ui {

void MainWindow::StartUp(const std::string& argument) {
  setWindowTitle(QStringLiteral("Veltrix"));
  for (int panel = 0; panel < 3; ++panel) statusBar_->SetPanelText(panel, QStringLiteral("  "));
  ResetSettings(state_.settings);
  ScanLanguageFiles(state_);
  const bool settingsRead = LoadSettings(state_, argument, *this);
  ApplyLanguage(state_, [this] { ApplyCaptions(); });
  ShowLoneRoot(state_);
  if (!settingsRead) resize(minimumSize());
  show();
  raise();
  activateWindow();
  QApplication::processEvents();

  const QFileInfo named(PathToQString(argument));
  if (!argument.empty() && named.isDir() && !QDir(named.filePath()).isEmpty()) {
    OpenFolder(state_, PathFromQString(QDir::toNativeSeparators(named.absoluteFilePath()) +
                                       QDir::separator()));
  }
  Finished();
}

void MainWindow::AddressBarFilled() { ++state_.project.Revisions.AddressBar; }

void MainWindow::RecentProjectsRead() {}

void MainWindow::PlaceWindow(const WindowGeometry& geometry) {
  QSize size(static_cast<int>(geometry.Width), static_cast<int>(geometry.Height));
  size = size.expandedTo(minimumSize());
  QRect place(QPoint(static_cast<int>(geometry.Left), static_cast<int>(geometry.Top)), size);
  // A place saved on a screen that is gone comes back onto the primary one.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    if (QGuiApplication::screenAt(place.topLeft()) == nullptr) {
      place.moveTopLeft(available.topLeft());
    }
    place.setSize(place.size().boundedTo(available.size()).expandedTo(minimumSize()));
  }
  resize(place.size());
  move(place.topLeft());
}

}  // namespace veltrix::ui
