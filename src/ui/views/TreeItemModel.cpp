/*
 * Exposes a core tree to Qt views without copying it. Each index carries its TreeItem pointer, and
 * parent links come from the item itself. A reset is the only way a change reaches the views:
 * Refresh compares the core's revision counter with the last one seen. Pictures are numbers into a
 * list set by the window. Dimmed pictures are made lazily and cached per number.
 */
#include "ui/views/TreeItemModel.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "ui/views/ViewText.h"

namespace veltrix::views {

TreeItemModel::TreeItemModel(RootSource root, RevisionSource revision, QObject* parent)
    : QAbstractItemModel(parent), root_(std::move(root)), revision_(std::move(revision)) {}

// The first call always resets, because seenOnce_ starts false. After that, a reset happens only
// when the counter differs: with 7 seen, a revision of 7 returns false and a revision of 8 resets.
bool TreeItemModel::Refresh() {
  const std::uint64_t revision = revision_();
  if (seenOnce_ && revision == seenRevision_) return false;
  beginResetModel();
  seenRevision_ = revision;
  seenOnce_ = true;
  endResetModel();
  return true;
}

void TreeItemModel::AcceptRevision() {
  seenRevision_ = revision_();
  seenOnce_ = true;
}

void TreeItemModel::SetPictures(QList<QIcon> pictures) {
  pictures_ = std::move(pictures);
  // The dimmed cache is emptied along with the new list but keeps its size, so every valid picture
  // number has a slot for data() to fill.
  dimmedPictures_ = QList<QIcon>(pictures_.size());
  const int rows = rowCount();
  // rowCount() of the invisible top is 0 or 1, so this range is the root row alone.
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, 0), {Qt::DecorationRole});
}

TreeItem* TreeItemModel::ItemAt(const QModelIndex& index) {
  return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex TreeItemModel::IndexOf(const TreeItem* item) const {
  if (item == nullptr) return {};
  return createIndex(static_cast<int>(item->IndexInParent()), 0, const_cast<TreeItem*>(item));
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex& parent) const {
  // The model has only column 0.
  if (row < 0 || column != 0) return {};
  if (!parent.isValid()) {
    TreeItem* root = root_();
    // The invisible top has one child, the core root, and only at row 0.
    return row == 0 && root != nullptr ? createIndex(0, 0, root) : QModelIndex();
  }
  const TreeItem* item = ItemAt(parent);
  // A row past the item's children gives an invalid index rather than reading outside the vector.
  if (static_cast<std::size_t>(row) >= item->Children.size()) return {};
  return createIndex(row, 0, item->Children[static_cast<std::size_t>(row)].get());
}

QModelIndex TreeItemModel::parent(const QModelIndex& child) const {
  const TreeItem* item = ItemAt(child);
  // An item whose Parent is nullptr maps to the invalid index, the top level.
  return item == nullptr ? QModelIndex() : IndexOf(item->Parent);
}

int TreeItemModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return root_() != nullptr ? 1 : 0;
  if (parent.column() != 0) return 0;
  return static_cast<int>(ItemAt(parent)->Children.size());
}

int TreeItemModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TreeItemModel::data(const QModelIndex& index, int role) const {
  TreeItem* item = ItemAt(index);
  if (item == nullptr) return {};
  // The settler runs only for the two roles that depend on Dimmed, so only items actually drawn
  // are brought up to date.
  if (settle_ && (role == Qt::DecorationRole || role == Qt::ForegroundRole)) settle_(item);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return ToDisplay(item->Text);
    case Qt::DecorationRole: {
      if (!HasPicture(*item)) return {};
      const auto picture = static_cast<qsizetype>(item->Picture);
      // HasPicture above has already checked that the number is inside pictures_.
      if (!item->Dimmed) return pictures_[picture];
      // The "cut" look: the picture drawn as a disabled one.
      QIcon& dimmed = dimmedPictures_[picture];
      if (dimmed.isNull()) {
        // A 16×16 pixmap, the icon size the tree views use, is made once per picture number and
        // reused by every dimmed item showing it.
        dimmed = QIcon(pictures_[picture].pixmap(QSize(16, 16), QIcon::Disabled));
      }
      return dimmed;
    }
    case Qt::FontRole: {
      if (!item->Bold) return {};
      QFont font;
      font.setBold(true);
      return font;
    }
    case Qt::ForegroundRole:
      if (!item->Dimmed) return {};
      return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    default:
      return {};
  }
}

Qt::ItemFlags TreeItemModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Leaves are marked so the view does not ask them for children.
  if (ItemAt(index)->Children.empty()) flags |= Qt::ItemNeverHasChildren;
  return flags;
}

}  // namespace veltrix::views
