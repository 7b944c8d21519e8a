/*
 * Cuts the window's pictures out of horizontal strips of square pictures in the resources and
 * builds icons from them. Toolbar icons combine three looks, each at two pixel sizes and each
 * under its own icon mode. The program icon is put together from separate files.
 */
#include "ui/Pictures.h"

namespace veltrix::ui {

namespace {

// Picture `index` of a horizontal strip of square pictures.
QPixmap FromStrip(const QString& strip, int index) {
  const QPixmap pixmap(strip);
  const int side = pixmap.height();
  // A strip that failed to load has height 0 and gives an empty pixmap. Otherwise, for example,
  // picture 2 of a 24-high strip is the square that starts at x 48.
  if (side == 0) return {};
  return pixmap.copy(index * side, 0, side, side);
}

void AddLook(QIcon& icon, const QString& look, QIcon::Mode mode, int index) {
  // Both sizes go under the same mode, so QIcon chooses between them by the size it is asked for.
  icon.addPixmap(FromStrip(QStringLiteral(":/ui/toolbar%1-24.png").arg(look), index), mode);
  icon.addPixmap(FromStrip(QStringLiteral(":/ui/toolbar%1-48.png").arg(look), index), mode);
}

}  // namespace

QIcon ToolbarIcon(int index) {
  QIcon icon;
  AddLook(icon, QString(), QIcon::Normal, index);
  AddLook(icon, QStringLiteral("-hot"), QIcon::Active, index);
  AddLook(icon, QStringLiteral("-disabled"), QIcon::Disabled, index);
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/ui/veltrix-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

QPixmap FolderTreePicture(int index) {
  return FromStrip(QStringLiteral(":/ui/folder-tree.png"), index);
}

QPixmap CheckStatePicture(bool checked) {
  return FromStrip(QStringLiteral(":/ui/check-states.png"), checked ? 1 : 0);
}

}  // namespace veltrix::ui
