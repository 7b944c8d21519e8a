/*
 * A QTreeView shared by the index tree and the folder tree. It owns its model and a size-caching
 * delegate. After each model reset, RefreshTree restores the core's expansion, the highlighted
 * item and the scroll offset. The view's expand and collapse signals write back into the items,
 * except while ApplyExpansion is the one expanding. ItemHitAt tells a hit on an item's content
 * from a hit on its expand button.
 */
#include "ui/views/TreeItemView.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <vector>

namespace veltrix::views {

TreeItemView::TreeItemView(TreeItemModel* model, QWidget* parent)
    : QTreeView(parent), model_(model), delegate_(new TreeItemDelegate(model, this)) {
  // The view becomes the model's parent, so the model is deleted with the view.
  model_->setParent(this);
  setItemDelegate(delegate_);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(16, 16));
  setModel(model_);
  // The column width follows the contents, measured through the delegate's cached sizes.
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  connect(this, &QTreeView::expanded, this, &TreeItemView::ItemExpanded);
  connect(this, &QTreeView::collapsed, this, &TreeItemView::ItemCollapsed);
}

bool TreeItemView::RefreshTree(const std::function<const TreeItem*()>& selected) {
  // The offset is read before the reset, which can move it.
  const int scroll = verticalScrollBar()->value();
  // With no reset, expansion, highlight and scroll are left as they are.
  if (!model_->Refresh()) return false;
  // A reset collapses every row, so the core's expansion is applied again before the highlight.
  ApplyExpansion();
  // No scrolling here, so the restored offset below is what shows.
  Highlight(selected(), false);
  // The scroll range exists only once the rows are laid out again.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scroll);
  return true;
}

void TreeItemView::changeEvent(QEvent* event) {
  // The remembered item sizes hold for one font and style.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    delegate_->Forget();
  }
  QTreeView::changeEvent(event);
}

void TreeItemView::ApplyExpansion() {
  // While this is set, expanded signals caused by setExpanded are not written back to the items.
  applying_ = true;
  // A stack gives a depth-first walk that visits only expanded folders.
  std::vector<QModelIndex> pending;
  for (int row = 0; row < model_->rowCount(); ++row) pending.push_back(model_->index(row, 0));
  while (!pending.empty()) {
    const QModelIndex index = pending.back();
    pending.pop_back();
    const TreeItem* item = TreeItemModel::ItemAt(index);
    // A collapsed folder's subtree is never visited, so a folder expanded inside it stays
    // collapsed in the view.
    if (!item->Expanded || item->Children.empty()) continue;
    setExpanded(index, true);
    // Only folders can be expanded: a large index is mostly leaves, which
    // need no index made for them here.
    const int rows = static_cast<int>(item->Children.size());
    for (int row = 0; row < rows; ++row) {
      const TreeItem* child = item->Children[static_cast<std::size_t>(row)].get();
      if (child->Expanded && child->HasChildren()) pending.push_back(model_->index(row, 0, index));
    }
  }
  applying_ = false;
}

void TreeItemView::ItemExpanded(const QModelIndex& index) {
  if (applying_) return;
  if (TreeItem* item = TreeItemModel::ItemAt(index)) ReportExpansion(item, true);
}

void TreeItemView::ItemCollapsed(const QModelIndex& index) {
  if (applying_) return;
  if (TreeItem* item = TreeItemModel::ItemAt(index)) ReportExpansion(item, false);
}

// The default records the state on the item; subclasses can override this to do more.
void TreeItemView::ReportExpansion(TreeItem* item, bool expanded) { item->Expanded = expanded; }

TreeItem* TreeItemView::ItemHitAt(const QPoint& point, bool* onButton) const {
  // Cleared first, so every nullptr return also reports false.
  if (onButton != nullptr) *onButton = false;
  const QModelIndex index = indexAt(point);
  TreeItem* item = TreeItemModel::ItemAt(index);
  if (item == nullptr) return nullptr;
  const QRect rect = visualRect(index);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The delegate's width covers the picture and the label. With rect.left() at 40 and a width of
  // 60, x from 40 to 99 is a hit on the item.
  const int contentWidth = itemDelegateForIndex(index)->sizeHint(option, index).width();
  if (point.x() >= rect.left() && point.x() < rect.left() + contentWidth) return item;
  // The expand button sits in the indentation step just left of the item.
  if (!item->Children.empty() && point.x() < rect.left() &&
      point.x() >= rect.left() - indentation()) {
    if (onButton != nullptr) *onButton = true;
    return item;
  }
  return nullptr;
}

void TreeItemView::Highlight(const TreeItem* item, bool scrollToItem) {
  const QModelIndex index = model_->IndexOf(item);
  if (index.isValid()) {
    setCurrentIndex(index);
    if (scrollToItem) scrollTo(index);
  } else {
    clearSelection();
    // Clears the current index without selecting anything, so no stale row stays current.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

}  // namespace veltrix::views
