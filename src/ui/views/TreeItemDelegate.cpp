#include "ui/views/TreeItemDelegate.h"

namespace veltrix::views {

namespace {

// Enough for the rows a person scrolls through; past it the sizes are
// measured afresh rather than kept for every entry of a huge index.
constexpr std::size_t MostRemembered = 100'000;

}  // namespace

TreeItemDelegate::TreeItemDelegate(const TreeItemModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const TreeItem* item = TreeItemModel::ItemAt(index);
  if (item == nullptr) return QStyledItemDelegate::sizeHint(option, index);
  std::string key = item->Text;
  key += item->Bold ? 'b' : 'n';
  key += model_->HasPicture(*item) ? 'p' : 'n';
  if (const auto known = sizes_.find(key); known != sizes_.end()) return known->second;
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (sizes_.size() >= MostRemembered) sizes_.clear();
  sizes_.emplace(std::move(key), size);
  return size;
}

}  // namespace veltrix::views
