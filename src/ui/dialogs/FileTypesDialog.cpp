/*
 * Shows one checkable row per FileTypeRow and keeps each row's mask in masks_, matched to the list
 * by row index. CheckedMasks reads the check states back through that index. Select All and Clear
 * All set every row. Enter in the list toggles the current row, and the caption's close box
 * accepts like OK. A custom Tab ring enters the list at row 0.
 */
#include "ui/dialogs/FileTypesDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "i18n/StringSlots.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogFrame.h"

namespace veltrix::ui {

FileTypesDialog::FileTypesDialog(const std::vector<FileTypeRow>& rows,
                                 const InterfaceStrings& strings, QWidget* parent)
    : QDialog(parent),
      list_(new QTreeWidget(this)),
      selectAll_(new QPushButton(ToDisplay(strings[Slot::SelectAll]), this)),
      clearAll_(new QPushButton(ToDisplay(strings[Slot::ClearAll]), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(ToDisplay(strings[Slot::Cancel]), this)) {
  setObjectName(QStringLiteral("fileTypesDialog"));
  SetDialogFrame(*this, ToDisplay(strings[Slot::ChooseFileTypes]));
  selectAll_->setObjectName(QStringLiteral("selectAllButton"));
  clearAll_->setObjectName(QStringLiteral("clearAllButton"));
  ok_->setObjectName(QStringLiteral("okButton"));
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  list_->setObjectName(QStringLiteral("typeList"));

  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setHeaderLabels({ToDisplay(strings[Slot::Filter]), ToDisplay(strings[Slot::ColumnName])});
  list_->header()->setStretchLastSection(true);
  list_->setColumnWidth(0, 60);
  list_->setMinimumSize(233, 217);
  for (const FileTypeRow& row : rows) {
    // The row shows ToDisplay text, but the raw mask string is kept in masks_, so CheckedMasks
    // returns the original bytes and not text converted back from the display.
    auto* item = new QTreeWidgetItem(list_, {ToDisplay(row.Mask), ToDisplay(row.TypeName)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
    // masks_ follows insertion order. The list is never sorted, so row i always matches masks_[i].
    masks_.push_back(row.Mask);
  }
  // The designed 60 pixels, or what the check box and the longest mask need.
  list_->resizeColumnToContents(0);
  // A content width of 70 becomes 78, while 40 becomes 48 and is then raised to the floor of 60.
  list_->setColumnWidth(0, std::max(60, list_->columnWidth(0) + 8));
  list_->installEventFilter(this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(selectAll_, 0, 0);
  layout->addWidget(clearAll_, 0, 1);
  layout->addWidget(list_, 1, 0, 1, 2);
  layout->addWidget(ok_, 2, 0);
  layout->addWidget(cancel_, 2, 1);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(selectAll_, &QPushButton::clicked, this, [this] { SetAllChecked(true); });
  connect(clearAll_, &QPushButton::clicked, this, [this] { SetAllChecked(false); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Cancel is the default, so Enter outside the list keeps the old filter.
  cancel_->setDefault(true);
  cancel_->setFocus();
}

std::vector<std::string> FileTypesDialog::CheckedMasks() const {
  std::vector<std::string> masks;
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    // This relies on list rows and masks_ staying in the same order.
    if (list_->topLevelItem(row)->checkState(0) == Qt::Checked) masks.push_back(masks_[row]);
  }
  return masks;
}

void FileTypesDialog::SetAllChecked(bool checked) {
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    list_->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  }
}

void FileTypesDialog::closeEvent(QCloseEvent* event) {
  // The caption's close box applies the check marks, as OK does.
  accept();
  // The dialog is already accepted, and the close event is allowed to proceed.
  event->accept();
}

bool FileTypesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (QTreeWidgetItem* item = list_->currentItem()) {
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      }
      // The key is consumed even when no row is current, so Enter in the list never reaches the
      // default Cancel button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool FileTypesDialog::focusNextPrevChild(bool next) {
  // The ring: OK, Cancel, Select All, Clear All, the list (when it has rows;
  // entering it makes row 0 current).
  std::vector<QWidget*> ring{ok_, cancel_, selectAll_, clearAll_};
  if (list_->topLevelItemCount() > 0) ring.push_back(list_);
  QWidget* target = NextInRing(ring, focusWidget(), next);
  // Each entry into the list makes row 0 current, whatever was current before.
  if (target == list_) list_->setCurrentItem(list_->topLevelItem(0));
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace veltrix::ui
