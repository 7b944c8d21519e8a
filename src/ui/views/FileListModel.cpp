/*
 * Presents the core's file rows as a two-column table that reads `state_` on every call and keeps
 * no copy of the rows. Refresh compares the FileList and Captions revision counters with the last
 * values seen, then either resets the whole model or only re-announces the header text. Icons are
 * cached by the shell's icon name. An edit never changes anything here: setData passes the typed
 * name to the rename handler, and the new name appears only after a later Refresh.
 */
#include "ui/views/FileListModel.h"

#include <QColor>

#include "i18n/CaptionTable.h"
#include "ui/views/QtShellServices.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {

FileListModel::FileListModel(veltrix::AppState& state, QObject* parent)
    : QAbstractTableModel(parent), state_(state) {}

bool FileListModel::Refresh() {
  const std::uint64_t revision = state_.project.Revisions.FileList;
  const std::uint64_t captions = state_.project.Revisions.Captions;
  // A caption change re-announces header sections 0 to 1 without resetting rows; on the first call
  // nothing is announced, because the reset below follows anyway.
  if (seenOnce_ && captions != seenCaptions_) emit headerDataChanged(Qt::Horizontal, 0, 1);
  seenCaptions_ = captions;
  // The first call always resets, even when the counter still equals the initial 0.
  if (seenOnce_ && revision == seenRevision_) return false;
  // Rows are read live from `state_`, so a full reset is how views learn of changed counts and
  // contents; no per-row signals are sent.
  beginResetModel();
  seenRevision_ = revision;
  seenOnce_ = true;
  endResetModel();
  return true;
}

int FileListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(state_.project.Files.Rows.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QIcon FileListModel::IconFor(const FileListRow& row) const {
  const QString name = QString::fromStdString(row.IconName);
  // Keyed by icon name, not by path: two rows with the same icon name share the icon built from
  // whichever row asked first.
  auto found = icons_.find(name);
  if (found == icons_.end()) {
    // The folder and the name are joined with no separator added.
    const std::string path = state_.project.CurrentFolder + row.Name;
    found = icons_.insert(name, QtShellServices::Icon(row.IconName, path));
  }
  return *found;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto& rows = state_.project.Files.Rows;
  const auto r = static_cast<std::size_t>(index.row());
  // An index can outlive the rows between a core change and the next Refresh reset.
  if (r >= rows.size()) return {};
  const FileListRow& row = rows[r];
  const bool name = index.column() == NameColumn;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
      // Edit text equals display text, so the in-place editor opens on the shown name.
      return ToDisplay(name ? row.Name : row.TypeName);
    case Qt::DecorationRole:
      return name ? QVariant(IconFor(row)) : QVariant();
    case Qt::CheckStateRole:
      return name ? QVariant(row.Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ForegroundRole:
      // Applies to both columns of the row, not only the name.
      return row.Silver ? QVariant(QColor(192, 192, 192)) : QVariant();
    default:
      return {};
  }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Every section other than NameColumn gets the type caption.
  const CaptionId id = section == NameColumn ? CaptionId::NameColumn : CaptionId::TypeColumn;
  return ToDisplay(CaptionText(id, state_.strings));
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Not user-checkable: a press on the box goes to the core, which decides.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (index.column() == NameColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // With no handler set, or on the type column, the edit is dropped and the old name stays.
  if (role != Qt::EditRole || index.column() != NameColumn || !rename_) return false;
  rename_(static_cast<std::size_t>(index.row()), value.toString());
  return true;
}

}  // namespace veltrix::views
