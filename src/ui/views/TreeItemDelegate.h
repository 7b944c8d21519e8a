#pragma once

#include <QStyledItemDelegate>
#include <string>
#include <unordered_map>

#include "ui/views/TreeItemModel.h"

namespace veltrix::views {

// The item delegate of the tree views: the standard look, with each item's
// size remembered by what decides it (text, bold, picture or none). A tree
// view sizes its column to the contents by asking up to a thousand rows at
// every layout, and laying each text out again made that the costliest part
// of showing a large index. The view calls Forget() when its font or style
// changes.
class TreeItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TreeItemDelegate(const TreeItemModel* model, QObject* parent);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void Forget() { sizes_.clear(); }

 private:
  const TreeItemModel* model_;
  mutable std::unordered_map<std::string, QSize> sizes_;
};

}  // namespace veltrix::views
