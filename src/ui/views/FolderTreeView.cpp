/*
 * Turns presses, releases and Enter on the folder tree into the core's ShowFolder call, and draws
 * the four folder pictures. The tree itself comes from a TreeItemModel whose lambdas read the
 * folder root and the FolderTree counter. A press records the selected item and the collapse state
 * before the base class handles it, and the release compares against those records. After each
 * core call the view refreshes and emits coreChanged.
 */
#include "ui/views/FolderTreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "app/FileListCommands.h"
#include "i18n/CaptionTable.h"
#include "ui/views/Accessibility.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {
namespace {

// A folder picture, with a tick in its corner for folders holding selected files.
QIcon DrawFolderPicture(QStyle::StandardPixmap folder, bool ticked) {
  // 16 by 16 pixels, from the application style's folder icons.
  QPixmap picture = QApplication::style()->standardIcon(folder).pixmap(16, 16);
  if (ticked) {
    // The wider white stroke is drawn first, so it edges the narrower coloured stroke drawn over
    // it.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(8.5, 11.5);
    tick.lineTo(11, 14.5);
    tick.lineTo(15, 8.5);
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(0x1e, 0x8c, 0x3a), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
  }
  return QIcon(picture);
}

}  // namespace

FolderTreeView::FolderTreeView(veltrix::AppState& state, QWidget* parent)
    : TreeItemView(new TreeItemModel([&state] { return state.project.Folders.Root.get(); },
                                     [&state] { return state.project.Revisions.FolderTree; }),
                   parent),
      state_(state) {
  setObjectName(QStringLiteral("folderTree"));
  itemModel()->SetPictures(DefaultFolderPictures());
  Refresh();
}

QList<QIcon> FolderTreeView::DefaultFolderPictures() {
  // Indexes 0 to 3: open, closed, open with tick, closed with tick.
  return {DrawFolderPicture(QStyle::SP_DirOpenIcon, false),
          DrawFolderPicture(QStyle::SP_DirClosedIcon, false),
          DrawFolderPicture(QStyle::SP_DirOpenIcon, true),
          DrawFolderPicture(QStyle::SP_DirClosedIcon, true)};
}

void FolderTreeView::setFolderPictures(QList<QIcon> pictures) {
  itemModel()->SetPictures(std::move(pictures));
}

void FolderTreeView::Refresh() {
  setAccessibleName(AccessibleNameOf(CaptionId::FolderTreeName, state_.strings));
  // The core's shown folder is the item RefreshTree highlights.
  RefreshTree([this] { return state_.project.Folders.Shown; });
}

void FolderTreeView::ShowFolder(TreeItem* item) {
  veltrix::ShowFolder(state_, item);
  Refresh();
  emit coreChanged();
}

void FolderTreeView::mousePressEvent(QMouseEvent* event) {
  // Recorded before the base press, which may move the current index.
  selectedAtPress_ = TreeItemModel::ItemAt(currentIndex());
  const QModelIndex pressed = indexAt(event->position().toPoint());
  // Needed because the base press on an expand button changes the expansion before the release
  // arrives.
  collapsedAtPress_ = pressed.isValid() && !isExpanded(pressed);
  veltrix::FolderTreePressed(state_);
  TreeItemView::mousePressEvent(event);
  emit coreChanged();
}

void FolderTreeView::mouseReleaseEvent(QMouseEvent* event) {
  TreeItemView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  bool onButton = false;
  TreeItem* item = ItemHitAt(event->position().toPoint(), &onButton);
  if (item == nullptr) return;
  const bool alreadySelected = item == selectedAtPress_;
  // Expand button of a collapsed folder selected at press: shown. Label of a folder not selected
  // at press: shown. Label of the folder selected at press: nothing.
  if (onButton ? (collapsedAtPress_ && alreadySelected) : !alreadySelected) ShowFolder(item);
}

void FolderTreeView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter never reaches the base class; it shows the current folder even when that folder is
    // already shown.
    if (TreeItem* item = TreeItemModel::ItemAt(currentIndex())) ShowFolder(item);
    return;
  }
  TreeItemView::keyPressEvent(event);
}

}  // namespace veltrix::views
