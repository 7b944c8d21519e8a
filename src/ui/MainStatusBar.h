#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <array>
#include <cstdint>

namespace veltrix::ui {

// The status bar of the main window: three text panels (the first stretches,
// the second and third keep the design's 160 and 102 pixels), the progress
// bar over the second panel and the processing indicator at the start of the
// third. Object names: statusPanel0..2, progressBar, processingIndicator.
class MainStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit MainStatusBar(QWidget* parent = nullptr);

  // The accessible names, which stay while the texts change: `status` for
  // panel 0, `progress` for panel 1 and the progress bar it holds,
  // `processing` for panel 2 and the picture while it shows.
  void SetAccessibleNames(const QString& status, const QString& progress,
                          const QString& processing);
  // A panel's text, also its accessible description.
  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;
  // Position of maximum; a maximum of 0 hides the bar.
  void SetProgress(std::int64_t position, std::int64_t maximum);
  // Shows the processing picture (on) or the blank one (off).
  void SetProcessingShown(bool on);
  bool ProcessingShown() const { return processingShown_; }

 private:
  std::array<QLabel*, 3> panels_{};
  QProgressBar* progress_;
  QLabel* indicator_;
  bool processingShown_ = false;
  QString processingName_;
};

}  // namespace veltrix::ui
