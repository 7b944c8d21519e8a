/*
 * Builds the five views over the shared state, refreshes them together and moves keyboard focus
 * through a fixed cycle of focus stops. Each view's coreChanged signal ends in Finished(), so a
 * change made through one view reaches the others. Focus stops find their widgets by object name:
 * the four views by fixed names, the option controls by their caption keys. Tab and Shift+Tab ask
 * the core's MoveFocus for the next stop and then focus that stop's widget.
 */
#include <QApplication>
#include <array>
#include <string_view>

#include "app/Focus.h"
#include "i18n/CaptionTable.h"
#include "ui/CommandActions.h"
#include "ui/MainMenus.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"
#include "ui/views/AddressBar.h"
#include "ui/views/FileListView.h"
#include "ui/views/FolderTreeView.h"
#include "ui/views/IndexTreeView.h"
#include "ui/views/OptionGroups.h"

namespace veltrix::ui {

WindowViews MainWindow::CreateViews() {
  addressBar_ = new views::AddressBar(state_);
  folderTree_ = new views::FolderTreeView(state_);
  QList<QIcon> folderPictures;
  // Folder-tree pictures 0 to 3 of the strip, in that order.
  for (int i = 0; i < 4; ++i) folderPictures << QIcon(FolderTreePicture(i));
  folderTree_->setFolderPictures(folderPictures);
  fileList_ = new views::FileListView(state_);
  fileList_->setContextActions(menus_->FileListItems());
  fileList_->setDeleteAction(actions_->Menu(ActionId::DeleteFile));
  optionGroups_ = new views::OptionGroups(state_);
  indexTree_ = new views::IndexTreeView(state_);
  indexTree_->setContextActions(menus_->IndexTreeItems());
  // A view that called the core has the window re-read everything else.
  connect(addressBar_, &views::AddressBar::coreChanged, this, &MainWindow::ViewChangedCore);
  connect(folderTree_, &views::FolderTreeView::coreChanged, this, &MainWindow::ViewChangedCore);
  connect(fileList_, &views::FileListView::coreChanged, this, &MainWindow::ViewChangedCore);
  connect(optionGroups_, &views::OptionGroups::coreChanged, this, &MainWindow::ViewChangedCore);
  connect(indexTree_, &views::IndexTreeView::coreChanged, this, &MainWindow::ViewChangedCore);
  // The views also stay in members, which RefreshViews and the focus lookups use; the returned set
  // is what the layout places.
  return {addressBar_, folderTree_, fileList_, optionGroups_, indexTree_};
}

// Every view re-reads state_ on each call, whichever of them changed.
void MainWindow::RefreshViews() {
  addressBar_->Refresh();
  folderTree_->Refresh();
  fileList_->Refresh();
  optionGroups_->Refresh();
  indexTree_->Refresh();
}

void MainWindow::ViewChangedCore() { Finished(); }

}  // namespace veltrix::ui

namespace veltrix::ui {

namespace {

// The cycle's four views name themselves; the option groups' controls after
// their caption table keys.
constexpr std::array<std::string_view, 4> ViewStopNames{"addressBar", "folderTree", "fileList",
                                                        "indexTree"};
// Sized so the two arrays together cover every FocusStop: the first four stops are views, and the
// rest index this table in enum order.
constexpr std::array<CaptionId, FocusStopCount - ViewStopNames.size()> ControlStopCaptions{
    CaptionId::HtmlBox,          CaptionId::ImagesBox,
    CaptionId::MediaBox,         CaptionId::TextBox,
    CaptionId::OthersBox,        CaptionId::AllTypesBox,
    CaptionId::FilterButton,     CaptionId::OnlySelectedRadio,
    CaptionId::AllInFolderRadio, CaptionId::AllWithoutFilesRadio,
    CaptionId::AllRadio,         CaptionId::SinglePageRadio,
    CaptionId::FramesetRadio,    CaptionId::HhcRadio,
    CaptionId::HhcAndPageRadio};
// The first control stop must come right after the four views, so that StopName's index minus four
// lands on HtmlBox's caption.
static_assert(static_cast<std::size_t>(FocusStop::HtmlBox) == ViewStopNames.size());

// Example: stop index 1 gives "folderTree"; stop index 4 (HtmlBox) gives the key of
// ControlStopCaptions[0].
std::string_view StopName(FocusStop stop) {
  const auto index = static_cast<std::size_t>(stop);
  return index < ViewStopNames.size()
             ? ViewStopNames[index]
             : Caption(ControlStopCaptions[index - ViewStopNames.size()]).Key;
}

}  // namespace

QWidget* MainWindow::WidgetOf(FocusStop stop) const {
  const std::string_view name = StopName(stop);
  // findChild searches all descendants, so a stop's widget must carry exactly this object name; it
  // returns null when none does.
  return findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

std::optional<FocusStop> MainWindow::StopOf(const QWidget* widget) const {
  // A control's inner widget (the address bar's editor) counts as the control.
  for (; widget != nullptr && widget != this; widget = widget->parentWidget()) {
    // At each ancestor every stop is looked up again, which costs FocusStopCount findChild
    // searches per level.
    for (std::size_t i = 0; i < FocusStopCount; ++i) {
      if (WidgetOf(static_cast<FocusStop>(i)) == widget) return static_cast<FocusStop>(i);
    }
  }
  return std::nullopt;
}

bool MainWindow::focusNextPrevChild(bool next) {
  // While Busy, Tab is swallowed and focus stays put; returning true tells Qt the key was handled.
  if (state_.Busy) return true;
  // The current stop is nullopt when focus sits outside every stop, and MoveFocus picks the next
  // stop from that.
  const auto to = MoveFocus(state_, StopOf(QApplication::focusWidget()),
                            next ? FocusDirection::Forward : FocusDirection::Backward);
  // Refresh runs before focusing, so the views show what MoveFocus changed in state_ before the
  // widget takes focus.
  Refresh();
  if (to) {
    if (QWidget* widget = WidgetOf(*to))
      widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  // Always true, so Qt's own focus chain never moves focus as well.
  return true;
}

}  // namespace veltrix::ui
