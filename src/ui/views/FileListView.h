#pragma once

#include <QList>
#include <QTreeView>
#include <optional>

#include "app/AppState.h"
#include "ui/views/FileListModel.h"

class QAction;

namespace veltrix::views {

// The file list of the selection phase: a report view of the shown folder's
// files with a check box each. A left press on a check box, or Enter on the
// current row, ticks or unticks the file in the core; a double click anywhere
// but on the check box opens the file; Up and Down move one row and stop at
// the ends; Del runs the window's Delete File; Rename (the window's command) edits the name in
// place; the pop-up menu holds the window's Open, Rename and Delete actions. Rows, marks, the
// current row and the scroll position come from the core on every Refresh().
class FileListView : public QTreeView {
  Q_OBJECT

 public:
  explicit FileListView(veltrix::AppState& state, QWidget* parent = nullptr);

  // Re-reads the rows and the current row when their counter moved.
  void Refresh();
  // The pop-up menu's items, in order.
  void setContextActions(QList<QAction*> actions);
  QList<QAction*> contextActions() const { return contextActions_; }
  // The window's Delete File command, which Del runs while the list has the
  // focus (not while a name is edited in place).
  void setDeleteAction(QAction* action) { deleteAction_ = action; }
  // Starts editing the current row's name in place (the Rename command).
  void StartRename();
  FileListModel* fileModel() const { return model_; }

 signals:
  // A core call made here may have changed other aspects (the folder tree's
  // pictures, the commands, the indexing type): the window re-reads them.
  void coreChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // True when `point` lies on the check box of the row at `index`.
  bool OnCheckBox(const QModelIndex& index, const QPoint& point) const;
  void ShowCurrentRow();
  void Rename(std::size_t row, const QString& typed);
  void CoreCalled();

  veltrix::AppState& state_;
  FileListModel* model_;
  QList<QAction*> contextActions_;
  QAction* deleteAction_ = nullptr;
};

}  // namespace veltrix::views
