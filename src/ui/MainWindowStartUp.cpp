#include <QApplication>
#include <QScreen>

#include "ui/MainStatusBar.h"
#include "ui/MainWindow.h"

namespace veltrix::ui {

void MainWindow::StartUp(const std::string& argument) {
  setWindowTitle(QStringLiteral("Veltrix"));
  veltrix::StartUp(state_, argument, *this);
  Finished();
  // Bring the window to the front once the argument is open.
  raise();
  activateWindow();
}

void MainWindow::ShowWindow(std::int64_t height) {
  // Without index.ini the window keeps the designed size.
  if (placed_) resize(width(), std::max(static_cast<int>(height), minimumHeight()));
  show();
  Refresh();
}

void MainWindow::PlaceWindow(const WindowGeometry& geometry) {
  placed_ = true;
  QSize size(static_cast<int>(geometry.Width), static_cast<int>(geometry.Height));
  QRect place(QPoint(static_cast<int>(geometry.Left), static_cast<int>(geometry.Top)),
              size.expandedTo(minimumSize()));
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
