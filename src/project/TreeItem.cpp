/*
 * Owns a tree of items through unique_ptr children, and InsertChild and TakeChild keep each
 * child's Parent pointer and cached row_ in step. The destructor moves descendants into a work
 * list, so freeing a deep tree does not deepen the call stack. IndexInParent trusts row_ while it
 * still points at this item; otherwise it searches the siblings and refreshes row_, and the
 * sibling lookups build on it.
 */
#include "project/TreeItem.h"

#include <utility>

namespace veltrix {

TreeItem::~TreeItem() {
  // Each item is destroyed once its children are taken from it, so no
  // destructor below this one has anything to descend into.
  std::vector<std::unique_ptr<TreeItem>> pending = std::move(Children);
  while (!pending.empty()) {
    std::unique_ptr<TreeItem> item = std::move(pending.back());
    pending.pop_back();
    // Leaves are freed at once, and items with children are moved to pending, which leaves null
    // slots behind.
    for (auto& child : item->Children) {
      // A leaf has nothing to descend into: it goes at once.
      if (child->Children.empty()) {
        child.reset();
      } else {
        pending.push_back(std::move(child));
      }
    }
    // Clearing drops the null slots, so item's own destructor at the end of this iteration finds
    // no children.
    item->Children.clear();
  }
}

TreeItem* TreeItem::InsertChild(std::size_t position, std::string text, std::int64_t picture) {
  auto item = std::make_unique<TreeItem>();
  item->Text = std::move(text);
  item->Picture = picture;
  return InsertChild(position, std::move(item));
}

TreeItem* TreeItem::InsertChild(std::size_t position, std::unique_ptr<TreeItem> child) {
  child->Parent = this;
  // Positions past the end are clamped, which is how AppendChild inserts at the end by passing
  // Children.size().
  if (position > Children.size()) position = Children.size();
  TreeItem* raw = child.get();
  Children.insert(Children.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
  // Every child from position on has moved one place, so their row_ values are renumbered.
  NumberChildren(position);
  return raw;
}

std::unique_ptr<TreeItem> TreeItem::TakeChild(std::size_t position) {
  if (position >= Children.size()) return nullptr;
  std::unique_ptr<TreeItem> child = std::move(Children[position]);
  Children.erase(Children.begin() + static_cast<std::ptrdiff_t>(position));
  NumberChildren(position);
  // A detached item is reset to look like a root, ready to be inserted elsewhere.
  child->Parent = nullptr;
  child->row_ = 0;
  return child;
}

void TreeItem::NumberChildren(std::size_t first) {
  for (std::size_t i = first; i < Children.size(); ++i) Children[i]->row_ = i;
}

std::size_t TreeItem::IndexInParent() const {
  if (Parent == nullptr) return 0;
  const auto& siblings = Parent->Children;
  if (row_ < siblings.size() && siblings[row_].get() == this) return row_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    // row_ is mutable so this const lookup can refresh it; an item not found among its parent's
    // children gets 0.
    if (siblings[i].get() == this) return row_ = i;
  }
  return 0;
}

TreeItem* TreeItem::NextSibling() const {
  if (Parent == nullptr) return nullptr;
  const std::size_t next = IndexInParent() + 1;
  return next < Parent->Children.size() ? Parent->Children[next].get() : nullptr;
}

TreeItem* TreeItem::PreviousSibling() const {
  if (Parent == nullptr) return nullptr;
  const std::size_t index = IndexInParent();
  return index > 0 ? Parent->Children[index - 1].get() : nullptr;
}

}  // namespace veltrix
