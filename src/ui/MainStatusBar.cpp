#include "ui/MainStatusBar.h"

#include <QHBoxLayout>
#include <QPixmap>

namespace veltrix::ui {

namespace {

// Panel widths of the design: panel 1 ends 102 pixels before the right
// edge and starts 262 before it; panel 2 takes the rest.
constexpr int MiddlePanelWidth = 160;
constexpr int LastPanelWidth = 102;

QLabel* MakePanel(QWidget* parent, int index) {
  auto* label = new QLabel(QStringLiteral("  "), parent);
  label->setObjectName(QStringLiteral("statusPanel%1").arg(index));
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("statusBar"));
  setSizeGripEnabled(true);
  for (int i = 0; i < 3; ++i) panels_[i] = MakePanel(this, i);
  panels_[0]->setMinimumWidth(100);
  panels_[1]->setFixedWidth(MiddlePanelWidth);
  panels_[2]->setFixedWidth(LastPanelWidth);

  // The progress bar lies over the second panel, the indicator inside the third.
  progress_ = new QProgressBar(panels_[1]);
  progress_->setObjectName(QStringLiteral("progressBar"));
  progress_->setTextVisible(false);
  auto* progressLayout = new QHBoxLayout(panels_[1]);
  progressLayout->setContentsMargins(2, 2, 2, 2);
  progressLayout->addWidget(progress_);
  progress_->hide();

  indicator_ = new QLabel(panels_[2]);
  indicator_->setObjectName(QStringLiteral("processingIndicator"));
  indicator_->setFixedSize(16, 16);
  indicator_->setScaledContents(true);
  auto* indicatorLayout = new QHBoxLayout(panels_[2]);
  indicatorLayout->setContentsMargins(3, 0, 0, 0);
  indicatorLayout->addWidget(indicator_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  SetProcessingShown(false);

  addWidget(panels_[0], 1);
  addPermanentWidget(panels_[1]);
  addPermanentWidget(panels_[2]);
}

void MainStatusBar::SetAccessibleNames(const QString& status, const QString& progress,
                                       const QString& processing) {
  panels_[0]->setAccessibleName(status);
  panels_[1]->setAccessibleName(progress);
  progress_->setAccessibleName(progress);
  panels_[2]->setAccessibleName(processing);
  processingName_ = processing;
  indicator_->setAccessibleName(processingShown_ ? processingName_ : QString());
}

void MainStatusBar::SetPanelText(int panel, const QString& text) {
  if (panel < 0 || panel > 2) return;
  panels_[panel]->setText(text);
  // A named label no longer reports its text as its name: the text is the
  // panel's description.
  panels_[panel]->setAccessibleDescription(text.trimmed());
  panels_[panel]->setToolTip(panel == 0 ? text : QString());
}

QString MainStatusBar::PanelText(int panel) const {
  return panel < 0 || panel > 2 ? QString() : panels_[panel]->text();
}

void MainStatusBar::SetProgress(std::int64_t position, std::int64_t maximum) {
  if (maximum <= 0) {
    progress_->hide();
    return;
  }
  // QProgressBar counts in int; scale large runs down to keep the ratio.
  const std::int64_t scale = maximum > 1'000'000 ? maximum / 1'000'000 + 1 : 1;
  progress_->setRange(0, static_cast<int>(maximum / scale));
  progress_->setValue(static_cast<int>(std::min(position, maximum) / scale));
  progress_->show();
}

void MainStatusBar::SetProcessingShown(bool on) {
  // The window asks at every refresh; loading the picture each time would
  // cost more than the refresh itself.
  if (on == processingShown_ && !indicator_->pixmap().isNull()) return;
  processingShown_ = on;
  indicator_->setPixmap(QPixmap(on ? QStringLiteral(":/ui/processing.png")
                                   : QStringLiteral(":/ui/processing-blank.png")));
  indicator_->setAccessibleName(on ? processingName_ : QString());
}

}  // namespace veltrix::ui
