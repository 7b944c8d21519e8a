#pragma once

#include <QIcon>
#include <QList>

#include "app/AppState.h"
#include "ui/views/TreeItemView.h"

namespace veltrix::views {

// The folder tree of the selection phase: one item per folder of the project,
// with four pictures (0 the shown folder, 1 another folder, 2 and 3 the same
// with selected files in or below them). Clicking a folder's picture or label,
// or Enter, shows that folder's files; a click on the expand button counts
// only when the folder is collapsed and already selected; a click on the
// folder that was selected when the button went down does nothing.
class FolderTreeView : public TreeItemView {
  Q_OBJECT

 public:
  explicit FolderTreeView(veltrix::AppState& state, QWidget* parent = nullptr);

  // Re-reads the folder tree when its revision counter moved.
  void Refresh();
  // Replaces the four folder pictures (the window's drawn ones).
  void setFolderPictures(QList<QIcon> pictures);
  // Pictures drawn from the style's folder icons, used until replaced.
  static QList<QIcon> DefaultFolderPictures();

 signals:
  // A core call made here may have changed other aspects (the file list, the
  // commands): the window re-reads them.
  void coreChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowFolder(TreeItem* item);

  veltrix::AppState& state_;
  const TreeItem* selectedAtPress_ = nullptr;
  bool collapsedAtPress_ = false;
};

}  // namespace veltrix::views
