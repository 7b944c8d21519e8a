#include "ui/WindowLayout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace veltrix::ui {

namespace {

// Design figures in pixels at 96 dpi.
constexpr int LeftPaneWidth = 500;
constexpr int OptionColumnWidth = 247;
constexpr int FolderTreeHeight = 153;
constexpr int DesignWidth = 758;
// What the index tree keeps at least when the screen is narrow; by default it
// gets its designed share (ProportionalWindowWidth).
constexpr int IndexPaneWidth = 160;
constexpr int SelectFilesWidth = 230;

QGroupBox* BoldGroup(const char* objectName, QWidget* parent) {
  auto* group = new QGroupBox(parent);
  group->setObjectName(QLatin1String(objectName));
  QFont font = group->font();
  font.setBold(true);
  group->setFont(font);
  return group;
}

// A bold group box passes its font on to its children; the views and option
// controls inside keep a normal weight (set explicitly, or it would inherit).
void KeepNormalFont(QWidget* view) {
  QFont font = view->font();
  font.setBold(false);
  view->setFont(font);
}

QWidget* AddressStrip(const WindowViews& views, WindowFrames& frames, QWidget* parent) {
  auto* strip = new QFrame(parent);
  strip->setObjectName(QStringLiteral("addressStrip"));
  strip->setFrameShape(QFrame::StyledPanel);
  strip->setFrameShadow(QFrame::Raised);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(8, 6, 8, 6);
  frames.addressLabel = new QLabel(strip);
  frames.addressLabel->setObjectName(QStringLiteral("addressLabel"));
  QFont bold = frames.addressLabel->font();
  bold.setBold(true);
  frames.addressLabel->setFont(bold);
  frames.addressLabel->setBuddy(views.addressBar);
  layout->addWidget(frames.addressLabel);
  layout->addWidget(views.addressBar, 1);
  return strip;
}

}  // namespace

QWidget* BuildCentralArea(const WindowViews& views, WindowFrames& frames) {
  auto* central = new QWidget;
  central->setObjectName(QStringLiteral("centralArea"));

  frames.selectFiles = BoldGroup("selectFilesGroup", central);
  frames.selectFiles->setMinimumWidth(SelectFilesWidth);
  auto* filesLayout = new QVBoxLayout(frames.selectFiles);
  filesLayout->setContentsMargins(6, 6, 6, 6);
  filesLayout->setSpacing(4);
  views.folderTree->setMinimumHeight(FolderTreeHeight / 2);
  filesLayout->addWidget(views.folderTree, FolderTreeHeight);
  filesLayout->addWidget(views.fileList, 2 * FolderTreeHeight);
  KeepNormalFont(views.folderTree);
  KeepNormalFont(views.fileList);

  auto* lower = new QHBoxLayout;
  lower->setContentsMargins(0, 0, 0, 0);
  lower->addWidget(frames.selectFiles, 1);
  lower->addWidget(views.optionGroups, 0);

  auto* leftPane = new QWidget(central);
  frames.leftPane = leftPane;
  leftPane->setObjectName(QStringLiteral("leftPane"));
  leftPane->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  auto* left = new QVBoxLayout(leftPane);
  left->setContentsMargins(2, 0, 4, 0);
  left->addWidget(AddressStrip(views, frames, leftPane));
  left->addLayout(lower, 1);
  // An explicit minimum would hide the layout's own: keep the larger one, so
  // no caption is clipped with a larger font. The design gives the folder
  // tree and file list as much width as the option column (248 and 247
  // pixels): when a larger font widens the column, they widen with it, so
  // the file list keeps room for both its columns.
  const int optionWidth =
      std::max(OptionColumnWidth, views.optionGroups->minimumSizeHint().width());
  views.optionGroups->setMinimumWidth(optionWidth);
  frames.selectFiles->setMinimumWidth(std::max(SelectFilesWidth, optionWidth));
  leftPane->setMinimumWidth(std::max(LeftPaneWidth, leftPane->minimumSizeHint().width()));

  frames.customizeItems = BoldGroup("customizeItemsGroup", central);
  frames.customizeItems->setMinimumWidth(IndexPaneWidth);
  auto* indexLayout = new QVBoxLayout(frames.customizeItems);
  indexLayout->setContentsMargins(6, 6, 6, 6);
  indexLayout->addWidget(views.indexTree);
  KeepNormalFont(views.indexTree);

  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  row->addWidget(leftPane, 0);
  row->addWidget(frames.customizeItems, 1);
  return central;
}

int ProportionalWindowWidth(const WindowFrames& frames) {
  return frames.leftPane->minimumWidth() * DesignWidth / LeftPaneWidth;
}

}  // namespace veltrix::ui
