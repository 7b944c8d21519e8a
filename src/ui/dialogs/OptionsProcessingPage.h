#pragma once

#include <QString>
#include <array>

#include "ui/dialogs/OptionsPageWidget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace veltrix::ui {

class LinkPreview;

// "Processing": the navigation links at the top and bottom of the pages,
// their texts or buttons (previewed from the buttons in `imagesFolder`),
// and the other page rewrites.
class OptionsProcessingPage : public OptionsPageWidget {
  Q_OBJECT

 public:
  OptionsProcessingPage(OptionsPageContext context, const QString& imagesFolder);
  void Render() override;

 private:
  void Connect();

  QCheckBox* top_ = nullptr;
  std::array<QRadioButton*, 3> topPosition_{};  // in LinkPosition order
  QCheckBox* bottom_ = nullptr;
  std::array<QRadioButton*, 3> bottomPosition_{};
  QLineEdit* previous_ = nullptr;
  QLineEdit* contents_ = nullptr;
  QLineEdit* next_ = nullptr;
  QCheckBox* graph_ = nullptr;
  QComboBox* colourList_ = nullptr;
  LinkPreview* preview_ = nullptr;
  QCheckBox* removeIFrames_ = nullptr;
  QCheckBox* externalLinks_ = nullptr;
  QCheckBox* syncWrites_ = nullptr;
};

}  // namespace veltrix::ui
