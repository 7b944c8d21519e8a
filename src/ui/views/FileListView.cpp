#include "ui/views/FileListView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "app/FileListCommands.h"
#include "i18n/CaptionTable.h"
#include "ui/views/Accessibility.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {

FileListView::FileListView(veltrix::AppState& state, QWidget* parent)
    : QTreeView(parent), state_(state), model_(new FileListModel(state, this)) {
  setObjectName(QStringLiteral("fileList"));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Renaming starts from the Rename command only.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(16, 16));
  setModel(model_);
  // The type names are shown whole; the names take the rest of the width
  // (the design's 164 pixels, and more when there is room).
  header()->setStretchLastSection(false);
  header()->setMinimumSectionSize(40);
  header()->setSectionResizeMode(FileListModel::NameColumn, QHeaderView::Stretch);
  header()->setSectionResizeMode(FileListModel::TypeColumn, QHeaderView::ResizeToContents);
  header()->setSectionsClickable(false);
  model_->SetRenameHandler([this](std::size_t row, const QString& typed) { Rename(row, typed); });
  Refresh();
}

void FileListView::setContextActions(QList<QAction*> actions) {
  contextActions_ = std::move(actions);
}

void FileListView::Refresh() {
  setAccessibleName(AccessibleNameOf(CaptionId::FileListName, state_.strings));
  const int scroll = verticalScrollBar()->value();
  if (!model_->Refresh()) return;
  // The scroll range exists only once the rows are laid out again.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scroll);
  ShowCurrentRow();
}

void FileListView::CoreCalled() {
  Refresh();
  emit coreChanged();
}

void FileListView::ShowCurrentRow() {
  const auto& current = state_.project.Files.Current;
  if (current && *current < state_.project.Files.Rows.size()) {
    const QModelIndex index = model_->index(static_cast<int>(*current), 0);
    setCurrentIndex(index);
    scrollTo(index);  // only when it is out of sight
  } else {
    clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

bool FileListView::OnCheckBox(const QModelIndex& index, const QPoint& point) const {
  if (!index.isValid()) return false;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QModelIndex name = index.siblingAtColumn(FileListModel::NameColumn);
  option.rect = visualRect(name);
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
  return box.contains(point);
}

void FileListView::StartRename() {
  const QModelIndex current = currentIndex();
  if (current.isValid()) edit(current.siblingAtColumn(FileListModel::NameColumn));
}

void FileListView::Rename(std::size_t row, const QString& typed) {
  const auto& rows = state_.project.Files.Rows;
  if (row >= rows.size()) return;
  veltrix::RenameFileRow(state_, row, FromDisplay(rows[row].Name, typed));
  // The editor is still closing: re-read once it is gone.
  QMetaObject::invokeMethod(this, &FileListView::CoreCalled, Qt::QueuedConnection);
}

void FileListView::mousePressEvent(QMouseEvent* event) {
  QTreeView::mousePressEvent(event);
  const QPoint point = event->position().toPoint();
  const QModelIndex index = indexAt(point);
  if (!index.isValid()) return;
  const bool onBox = event->button() == Qt::LeftButton && OnCheckBox(index, point);
  veltrix::ClickFileRow(state_, static_cast<std::size_t>(index.row()),
                        onBox ? RowClick::CheckBox : RowClick::Label);
  CoreCalled();
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press came before this and did its part already: on a check
  // box it ticked again, so only a double click elsewhere opens the file.
  const QPoint point = event->position().toPoint();
  const QModelIndex index = indexAt(point);
  if (!index.isValid() || event->button() != Qt::LeftButton || OnCheckBox(index, point)) return;
  veltrix::ClickFileRow(state_, static_cast<std::size_t>(index.row()), RowClick::DoubleClick);
  CoreCalled();
}

void FileListView::keyPressEvent(QKeyEvent* event) {
  // The in-place editor's Enter reaches the list too; its commit comes after.
  if (state() == QAbstractItemView::EditingState) return;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      veltrix::FileListEnter(state_);
      CoreCalled();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      veltrix::FileListStep(state_, event->key() == Qt::Key_Up ? -1 : 1);
      CoreCalled();
      return;
    case Qt::Key_Delete:
      // The command's own state decides, as for its menu item.
      if (deleteAction_ != nullptr && deleteAction_->isEnabled()) deleteAction_->trigger();
      return;
    default:
      // Other keys would move the highlight where the core does not follow.
      event->ignore();
  }
}

void FileListView::contextMenuEvent(QContextMenuEvent* event) {
  if (contextActions_.isEmpty()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("fileListMenu"));
  menu.addActions(contextActions_);
  menu.exec(event->globalPos());
}

}  // namespace veltrix::views
