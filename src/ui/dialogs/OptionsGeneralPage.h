#pragma once

#include <array>

#include "ui/dialogs/OptionsPageWidget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace veltrix::ui {

// "General": the output file names, where titles come from, the language
// and encoding, the program settings and the process priority.
class OptionsGeneralPage : public OptionsPageWidget {
  Q_OBJECT

 public:
  explicit OptionsGeneralPage(OptionsPageContext context);
  void Render() override;

 private:
  void Connect();

  QLineEdit* indexFile_ = nullptr;
  QLineEdit* framesetFile_ = nullptr;
  QLineEdit* hhcFile_ = nullptr;
  QCheckBox* chm_ = nullptr;
  std::array<QRadioButton*, 3> titles_{};  // in TitleSource order
  QCheckBox* cleanTitles_ = nullptr;
  QLineEdit* exclude_ = nullptr;
  QCheckBox* folderPages_ = nullptr;
  QComboBox* language_ = nullptr;
  QComboBox* encoding_ = nullptr;
  QCheckBox* closeProgram_ = nullptr;
  QCheckBox* autoBrowse_ = nullptr;
  QCheckBox* shellIntegration_ = nullptr;
  std::array<QRadioButton*, 3> priority_{};  // in PriorityChoice order
};

}  // namespace veltrix::ui
