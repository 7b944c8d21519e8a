/*
 * Binds TreeItemModel to the core's index root and its IndexTree counter. It installs a settler
 * that resolves each item's dimming, and loads the pictures from the program folder.
 */
#include "ui/views/IndexTreeModel.h"

#include <QDir>

#include "project/index/IndexTree.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {

IndexTreeModel::IndexTreeModel(veltrix::AppState& state, QObject* parent)
    : TreeItemModel([&state] { return state.project.Index.Root.get(); },
                    [&state] { return state.project.Revisions.IndexTree; }, parent) {
  // A topic's file is checked when the topic is first shown.
  SetItemSettler([&state](TreeItem* item) { ResolveItemDimming(state.project, item); });
  // "Images" is appended directly to ProgramFolder.
  SetPictures(LoadIndexPictures(ToDisplay(state.ProgramFolder) + QStringLiteral("Images")));
}

QList<QIcon> IndexTreeModel::LoadIndexPictures(const QString& imagesFolder) {
  const QDir folder(imagesFolder);
  QList<QIcon> pictures;
  pictures.reserve(PictureCount);
  for (int picture = 0; picture < PictureCount; ++picture) {
    // Picture 0 loads "1.gif" and picture 43 loads "44.gif".
    pictures.append(QIcon(folder.filePath(QString::number(picture + 1) + QStringLiteral(".gif"))));
  }
  return pictures;
}

}  // namespace veltrix::views
