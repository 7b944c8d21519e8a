#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include "app/AppState.h"
#include "ui/views/TreeItemModel.h"

namespace veltrix::views {

// The index tree as an item model: the core's bold root, folder items and
// topic items with the 44 pictures of the program folder's Images folder
// (picture p is the file p+1 ".gif"), entries whose file is missing dimmed.
// Follows the IndexTree revision counter (see TreeItemModel).
class IndexTreeModel : public TreeItemModel {
  Q_OBJECT

 public:
  explicit IndexTreeModel(veltrix::AppState& state, QObject* parent = nullptr);

  // The index tree's 44 pictures from `imagesFolder`; a missing file gives an
  // empty picture.
  static QList<QIcon> LoadIndexPictures(const QString& imagesFolder);
  static constexpr int PictureCount = 44;
};

}  // namespace veltrix::views
