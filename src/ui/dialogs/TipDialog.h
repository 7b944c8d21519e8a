#pragma once

#include <QDialog>
#include <cstdint>

#include "app/TipsFile.h"
#include "i18n/InterfaceStrings.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltrix::ui {

// The Tip of the Day: the tips file's heading (or what is wrong with the
// file), one tip, "Show Tips at Startup", "Next Tip" and "Close". It opens
// on the tip after `tip` and counts on from there.
class TipDialog : public QDialog {
  Q_OBJECT

 public:
  TipDialog(TipsFile tips, const InterfaceStrings& strings, std::int64_t tip, bool showAtStartup,
            QWidget* parent = nullptr);

  // The number of the tip shown last.
  std::int64_t Tip() const { return tip_; }
  bool ShowAtStartup() const;

  QLabel* Heading() const { return heading_; }
  QLabel* TipText() const { return tipText_; }
  void ShowNextTip();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  TipsFile tips_;
  std::int64_t tip_;
  QLabel* heading_;
  QLabel* tipText_;
  QCheckBox* showAtStartup_;
  QPushButton* next_;
  QPushButton* close_;
};

}  // namespace veltrix::ui
