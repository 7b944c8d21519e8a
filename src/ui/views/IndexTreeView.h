#pragma once

#include <QList>
#include <cstdint>

#include "app/AppState.h"
#include "ui/views/IndexTreeModel.h"
#include "ui/views/TreeItemView.h"

class QAction;

namespace veltrix::views {

// The index tree of the right pane. It renders the core's tree through
// IndexTreeModel and turns the person's clicks and keys into the core's
// selection operations:
// - releasing the mouse on an item's picture, label or expand button selects
//   it; releasing it anywhere else clears the selection;
// - Up and Down select the previous or next visible item; Ctrl with an arrow
//   is left to the window's move commands;
// - a double click on a folder flips it open or closed;
// - the pop-up menu holds the actions the window passes in.
// Expansion, selection and the scroll position are taken from the core again
// whenever Refresh() finds the tree changed.
class IndexTreeView : public TreeItemView {
  Q_OBJECT

 public:
  explicit IndexTreeView(veltrix::AppState& state, QWidget* parent = nullptr);

  // Re-reads the tree and the selection when their revision counters moved.
  void Refresh();
  // The pop-up menu's items, in order (separators included).
  void setContextActions(QList<QAction*> actions);
  QList<QAction*> contextActions() const { return contextActions_; }

 signals:
  // A core call made here may have changed other aspects (the commands the
  // selection allows): the window re-reads them.
  void coreChanged();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Select(TreeItem* item);
  void ClearSelection();
  void ReportExpansion(TreeItem* item, bool expanded) override;

  veltrix::AppState& state_;
  QList<QAction*> contextActions_;
  std::uint64_t seenSelection_ = 0;
};

}  // namespace veltrix::views
