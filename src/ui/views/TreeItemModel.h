#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <cstdint>
#include <functional>

#include "project/TreeItem.h"

namespace veltrix::views {

// A read-only item model over a tree of core items (the index tree or the
// folder tree). The core tree's root is the model's one top-level row; each
// index carries its TreeItem. Pictures are numbers into `pictures`, bold and
// dimmed come from the item, and the model never changes the core.
//
// The core may free items at any call, so the model keeps nothing across a
// change: Refresh() resets it whenever the aspect's revision counter moved,
// which the window calls after every core call and before events run.
class TreeItemModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  using RootSource = std::function<TreeItem*()>;
  using RevisionSource = std::function<std::uint64_t()>;
  // Brings an item's look up to date before the model reads it (the index
  // tree's dimming, checked only for the items shown).
  using ItemSettler = std::function<void(TreeItem*)>;

  TreeItemModel(RootSource root, RevisionSource revision, QObject* parent = nullptr);

  // Resets the model when the revision moved since the last look; true then.
  bool Refresh();
  // Takes the current revision as seen without a reset: for a change the
  // view made itself and already shows (an item expanded by the person).
  void AcceptRevision();
  // True when the model shows the current revision.
  bool UpToDate() const { return seenOnce_ && seenRevision_ == revision_(); }
  // Picture p of an item is pictures[p]; a number outside the list shows none.
  void SetPictures(QList<QIcon> pictures);
  void SetItemSettler(ItemSettler settle) { settle_ = std::move(settle); }
  bool HasPicture(const TreeItem& item) const {
    return item.Picture >= 0 && item.Picture < pictures_.size();
  }

  // The item behind `index`; nullptr for the invisible top.
  static TreeItem* ItemAt(const QModelIndex& index);
  // The index of `item`, which must belong to the current tree; invalid for nullptr.
  QModelIndex IndexOf(const TreeItem* item) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  RootSource root_;
  RevisionSource revision_;
  ItemSettler settle_;
  std::uint64_t seenRevision_ = 0;
  bool seenOnce_ = false;
  QList<QIcon> pictures_;
  // The "cut" look of each picture, made when first needed.
  mutable QList<QIcon> dimmedPictures_;
};

}  // namespace veltrix::views
