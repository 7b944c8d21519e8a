#include "ui/views/IndexTreeView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "i18n/CaptionTable.h"
#include "project/index/IndexSelection.h"
#include "ui/views/Accessibility.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {

IndexTreeView::IndexTreeView(veltrix::AppState& state, QWidget* parent)
    : TreeItemView(new IndexTreeModel(state), parent), state_(state) {
  setObjectName(QStringLiteral("indexTree"));
  Refresh();
}

void IndexTreeView::setContextActions(QList<QAction*> actions) {
  contextActions_ = std::move(actions);
}

void IndexTreeView::Refresh() {
  setEnabled(state_.project.Index.Enabled);
  setAccessibleName(AccessibleNameOf(CaptionId::IndexTreeName, state_.strings));
  const bool reset = RefreshTree([this] { return state_.project.Index.Selected; });
  const std::uint64_t selection = state_.project.Revisions.IndexSelection;
  if (!reset && selection != seenSelection_) Highlight(state_.project.Index.Selected);
  seenSelection_ = selection;
}

void IndexTreeView::Select(TreeItem* item) {
  veltrix::UpdateSelection(state_.project, state_.settings, state_.strings, *state_.ui, item);
  Refresh();
  emit coreChanged();
}

void IndexTreeView::ClearSelection() {
  veltrix::ClearSelection(state_.project, state_.strings, *state_.ui);
  Refresh();
  emit coreChanged();
}

void IndexTreeView::ReportExpansion(TreeItem* item, bool expanded) {
  // The view shows the new expansion already: no reset for it alone.
  const bool upToDate = itemModel()->UpToDate();
  veltrix::SetItemExpanded(state_.project, item, expanded);
  if (upToDate) itemModel()->AcceptRevision();
}

void IndexTreeView::mouseReleaseEvent(QMouseEvent* event) {
  TreeItemView::mouseReleaseEvent(event);
  if (TreeItem* item = ItemHitAt(event->position().toPoint())) {
    Select(item);
  } else {
    ClearSelection();
  }
}

void IndexTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The view flips the folder itself: the release before this event may have
  // reset the model, which makes QTreeView drop the double click.
  TreeItem* item = ItemHitAt(event->position().toPoint());
  if (item == nullptr || !item->HasChildren()) return;
  // The folder takes the picture of the state it is about to enter; the
  // expansion then reaches the core through ReportExpansion.
  veltrix::ItemDoubleClicked(state_.project, state_.settings, item);
  const QModelIndex index = itemModel()->IndexOf(item);
  setExpanded(index, !isExpanded(index));
  Refresh();
  emit coreChanged();
}

void IndexTreeView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool arrow =
      key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
  if (arrow && event->modifiers() == Qt::ControlModifier) {
    // Ctrl with an arrow moves entries: that is the window's commands' key.
    event->ignore();
    return;
  }
  if ((key == Qt::Key_Up || key == Qt::Key_Down) && !(event->modifiers() & Qt::ControlModifier)) {
    if (key == Qt::Key_Up) {
      veltrix::SelectPreviousVisible(state_.project, state_.settings, state_.strings, *state_.ui);
    } else {
      veltrix::SelectNextVisible(state_.project, state_.settings, state_.strings, *state_.ui);
    }
    Refresh();
    emit coreChanged();
    return;
  }
  TreeItemView::keyPressEvent(event);
  // Other keys that move the highlight (Home, End, pages, Left to the parent)
  // select in the core too, so no command acts on a choice the person cannot see.
  TreeItem* current = TreeItemModel::ItemAt(currentIndex());
  if (current != nullptr && current != state_.project.Index.Selected) Select(current);
}

void IndexTreeView::contextMenuEvent(QContextMenuEvent* event) {
  if (contextActions_.isEmpty()) return;
  // Where the menu comes on the press, its release has not selected yet: the
  // menu acts on the item under the pointer, as after a release there.
  if (event->reason() == QContextMenuEvent::Mouse) {
    if (TreeItem* item = ItemHitAt(event->pos())) {
      Select(item);
    } else {
      ClearSelection();
    }
  }
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("indexTreeMenu"));
  menu.addActions(contextActions_);
  menu.exec(event->globalPos());
}

}  // namespace veltrix::views
