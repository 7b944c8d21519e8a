#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QWidget>

#include "app/OptionsLists.h"

// The Options dialog's drawn controls.
namespace veltrix::ui {

QColor ToQColor(Rgb colour);
Rgb FromQColor(const QColor& colour);

// A colour field's swatch: the colour over the whole box with a one-pixel
// black outline; read-only.
class ColourSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColourSwatch(QWidget* parent = nullptr);
  void SetColour(Rgb colour);
  Rgb Colour() const { return colour_; }
  QSize sizeHint() const override { return {25, 17}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Rgb colour_;
};

// The graphical-link colour list: one row per button set, each a rectangle
// of the set's colour and no text. No typing.
class LinkColourList : public QComboBox {
  Q_OBJECT

 public:
  explicit LinkColourList(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The three navigation buttons (previous, contents, next) of each button
// set side by side, 72 x 24 per set, composed from the buttons in
// `imagesFolder`; an empty picture for a set whose buttons are missing.
QPixmap LinkButtonPreview(const QString& imagesFolder, int set);

// The preview box: the buttons of the set chosen in the colour list.
class LinkPreview : public QWidget {
  Q_OBJECT

 public:
  explicit LinkPreview(QString imagesFolder, QWidget* parent = nullptr);
  void SetSet(std::int64_t set);
  QSize sizeHint() const override { return {72, 24}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString imagesFolder_;
  QPixmap picture_;
};

}  // namespace veltrix::ui
