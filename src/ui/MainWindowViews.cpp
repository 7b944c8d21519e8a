#include "ui/MainMenus.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"
#include "ui/views/FolderTreeView.h"
#include "ui/views/IndexTreeView.h"

namespace veltrix::ui {

namespace {

QWidget* Placeholder(const char* name) {
  auto* widget = new QWidget;
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

WindowViews MainWindow::CreateViews() {
  folderTree_ = new views::FolderTreeView(state_);
  QList<QIcon> folderPictures;
  for (int i = 0; i < 4; ++i) folderPictures << QIcon(FolderTreePicture(i));
  folderTree_->setFolderPictures(folderPictures);
  indexTree_ = new views::IndexTreeView(state_);
  indexTree_->setContextActions(menus_->IndexTreeItems());
  views_ = {Placeholder("addressBar"), folderTree_, Placeholder("fileList"),
            Placeholder("optionGroups"), indexTree_};
  return views_;
}

void MainWindow::RefreshViews() {
  folderTree_->Refresh();
  indexTree_->Refresh();
}

}  // namespace veltrix::ui
