#pragma once

#include <QIcon>
#include <QList>
#include <array>

#include "ui/dialogs/OptionsPageWidget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace veltrix::ui {

class ColourSwatch;

// "Appearance": the index page's fonts and colours, its background, the
// frameset's frame width, click-to-open and pictures, and the two picture
// lists (over `pictures`, the index tree's picture strip).
class OptionsAppearancePage : public OptionsPageWidget {
  Q_OBJECT

 public:
  OptionsAppearancePage(OptionsPageContext context, const QList<QIcon>& pictures);
  void Render() override;

 private:
  // The caption, swatch, "..." and hex box of a colour field.
  QWidget* ColourRow(ColourField field, const QString& caption, QWidget* parent);
  void Connect();

  QComboBox* fontFace_ = nullptr;
  QComboBox* headingSize_ = nullptr;
  QComboBox* textSize_ = nullptr;
  std::array<QLineEdit*, ColourFieldCount> colourBoxes_{};
  std::array<ColourSwatch*, ColourFieldCount> swatches_{};
  QCheckBox* underline_ = nullptr;
  QLineEdit* image_ = nullptr;
  QComboBox* frameWidth_ = nullptr;
  QCheckBox* clickToOpen_ = nullptr;
  QCheckBox* addImages_ = nullptr;
  QComboBox* indexStyle_ = nullptr;
  QComboBox* folderPictures_ = nullptr;
  QComboBox* topicPictures_ = nullptr;
};

}  // namespace veltrix::ui
