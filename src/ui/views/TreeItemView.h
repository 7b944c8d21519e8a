#pragma once

#include <QTreeView>
#include <functional>

#include "ui/views/TreeItemDelegate.h"
#include "ui/views/TreeItemModel.h"

namespace veltrix::views {

// What the index tree and the folder tree share: a QTreeView over a
// TreeItemModel that takes the items' expansion from the core after every
// reset, reports the person's expanding and collapsing back to the items, and
// keeps its scroll position across resets.
class TreeItemView : public QTreeView {
  Q_OBJECT

 public:
  TreeItemView(TreeItemModel* model, QWidget* parent);

  TreeItemModel* itemModel() const { return model_; }

 protected:
  // Refreshes the model; after a reset, expands what the core has expanded,
  // highlights `selected()` and scrolls back. True when the model was reset.
  bool RefreshTree(const std::function<const TreeItem*()>& selected);
  // The item under `point` when it lies on the item's picture or label, or on
  // its expand button; nullptr for the indentation, the space right of the
  // label and below the last item. `onButton` tells which.
  TreeItem* ItemHitAt(const QPoint& point, bool* onButton = nullptr) const;
  // The person expanded or collapsed `item`; the item records it.
  virtual void ReportExpansion(TreeItem* item, bool expanded);
  // Selects `item` in the view alone, scrolling it into sight when asked;
  // nullptr clears the highlight.
  void Highlight(const TreeItem* item, bool scrollToItem = true);
  void changeEvent(QEvent* event) override;

 private:
  void ApplyExpansion();
  void ItemExpanded(const QModelIndex& index);
  void ItemCollapsed(const QModelIndex& index);

  TreeItemModel* model_;
  TreeItemDelegate* delegate_;
  bool applying_ = false;  // expansion set from the core is not reported back
};

}  // namespace veltrix::views
