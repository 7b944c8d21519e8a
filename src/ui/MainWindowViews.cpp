#include "ui/MainWindow.h"

namespace veltrix::ui {

namespace {

QWidget* Placeholder(const char* name) {
  auto* widget = new QWidget;
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

WindowViews MainWindow::CreateViews() {
  views_ = {Placeholder("addressBar"), Placeholder("folderTree"), Placeholder("fileList"),
            Placeholder("optionGroups"), Placeholder("indexTree")};
  return views_;
}

void MainWindow::RefreshViews() {}

}  // namespace veltrix::ui
