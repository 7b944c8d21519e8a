#include <QApplication>
#include <QScreen>
#include <algorithm>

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
  // Without index.ini the window keeps the designed size. A stored height
  // may be anything: the window never outgrows the screen it is on.
  if (placed_) {
    const std::int64_t most = std::max(minimumHeight(), AvailableArea().height());
    resize(width(), static_cast<int>(std::clamp<std::int64_t>(height, minimumHeight(), most)));
  }
  show();
  Refresh();
}

QRect MainWindow::AvailableArea() const {
  const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  return on != nullptr ? on->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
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
