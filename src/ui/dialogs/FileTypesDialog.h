#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"

class QPushButton;
class QTreeWidget;

namespace veltrix::ui {

// "Choose File Types": one checked row per extension the scan found, with
// buttons to check and uncheck them all. OK and the caption's close box
// apply the rows left checked; Cancel and Escape keep the old filter.
class FileTypesDialog : public QDialog {
  Q_OBJECT

 public:
  FileTypesDialog(const std::vector<FileTypeRow>& rows, const InterfaceStrings& strings,
                  QWidget* parent = nullptr);

  // The masks of the checked rows, in row order.
  std::vector<std::string> CheckedMasks() const;

  QTreeWidget* List() const { return list_; }
  void SetAllChecked(bool checked);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QTreeWidget* list_;
  QPushButton* selectAll_;
  QPushButton* clearAll_;
  QPushButton* ok_;
  QPushButton* cancel_;
  std::vector<std::string> masks_;
};

}  // namespace veltrix::ui
