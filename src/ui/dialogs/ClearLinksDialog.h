#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"

class QComboBox;
class QProgressBar;
class QPushButton;

namespace veltrix::ui {

// "Clear Previously Added Links...": a folder (typed, picked from the
// address bar's folders or browsed for), then Start walks it and removes the
// navigation blocks earlier runs added to its pages. Stop ends a run after
// the page in hand; the dialog closes only through Exit, never mid-run.
class ClearLinksDialog : public QDialog {
  Q_OBJECT

 public:
  // `ui` answers the browse dialog and hears about pages that could not be
  // read or written; `folders` are the address bar's.
  ClearLinksDialog(Ui& ui, const InterfaceStrings& strings, const std::vector<std::string>& folders,
                   QWidget* parent = nullptr);

  QComboBox* FolderBox() const { return folder_; }
  bool Running() const { return running_; }
  // Pages changed by the last run.
  std::int64_t ChangedPages() const { return changed_; }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  class RunUi;
  void FolderTextChanged(const QString& text);
  void Browse();
  void Start();
  void SetRunning(bool running);

  Ui& ui_;
  const InterfaceStrings& strings_;
  QComboBox* folder_;
  QPushButton* browse_;
  QProgressBar* progress_;
  QPushButton* start_;
  QPushButton* stop_;
  QPushButton* exit_;
  bool running_ = false;
  bool stopRequested_ = false;
  std::int64_t changed_ = 0;
};

}  // namespace veltrix::ui
