#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <cstdint>
#include <functional>
#include <string>

#include "app/AppState.h"

namespace veltrix::views {

// The file list's rows as an item model: the core's rows of the shown folder
// with their names, type names, the shell's small icons, the check marks and
// the silver text of files that cannot be ticked. Columns "Name" and "Type".
// Resets whenever the FileList revision moved (see TreeItemModel for why).
// Nothing changes the core from here: the view sends edits to the core.
class FileListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { NameColumn = 0, TypeColumn = 1 };

  // `rename` is asked to rename a row when the in-place editor ends.
  using RenameHandler = std::function<void(std::size_t row, const QString& name)>;

  explicit FileListModel(veltrix::AppState& state, QObject* parent = nullptr);

  // Resets the model when the file list changed since the last look; true then.
  bool Refresh();
  void SetRenameHandler(RenameHandler rename) { rename_ = std::move(rename); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  QIcon IconFor(const FileListRow& row) const;

  veltrix::AppState& state_;
  RenameHandler rename_;
  std::uint64_t seenRevision_ = 0;
  std::uint64_t seenCaptions_ = 0;
  bool seenOnce_ = false;
  mutable QHash<QString, QIcon> icons_;  // by the shell's icon name
};

}  // namespace veltrix::views
