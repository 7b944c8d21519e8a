/*
 * Supplies the Options dialog's custom-drawn controls. It has Rgb/QColor conversions and a
 * read-only colour swatch. It also has a colour drop-down whose rows and closed face are both
 * painted as plain colour bars. Finally it builds a preview strip of a button set's three
 * navigation images. The colour list's row index is used as the button-set index by
 * LinkButtonPreview and LinkPreview::SetSet.
 */
#include "ui/dialogs/OptionsWidgets.h"

#include <QDir>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "generate/Pictures.h"

namespace veltrix::ui {

namespace {

// The side of one square button. A preview strip of three buttons is 3 × 24 = 72 by 24 pixels.
constexpr int ButtonSide = 24;

// Paints a row of the colour list: its colour from 2 pixels in to x 40,
// one pixel in from top and bottom; a selected row is not highlighted.
class ColourRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect row = option.rect;
    // Filling with the base colour before anything else means the selection highlight never shows.
    painter->fillRect(row, option.palette.base());
    if (option.state & QStyle::State_HasFocus) {
      painter->setPen(QPen(option.palette.text().color(), 1, Qt::DotLine));
      // The rectangle is shrunk by one pixel at the right and bottom so the dotted outline stays
      // inside the row.
      painter->drawRect(row.adjusted(0, 0, -1, -1));
    }
    const auto colour = index.data(Qt::DecorationRole).value<QColor>();
    // The bar runs from 2 to 40 pixels in, so it is 38 wide; a 20-pixel-high row gives an
    // 18-pixel-high bar.
    painter->fillRect(QRect(row.left() + 2, row.top() + 1, 40 - 2, row.height() - 2), colour);
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // The width matches the list's minimum width of 65.
    return {65, 20};
  }
};

}  // namespace

QColor ToQColor(Rgb colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

Rgb FromQColor(const QColor& colour) {
  // QColor components lie in 0–255, so each one fits in a uint8_t unchanged.
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {
  setFixedSize(25, 17);
  setFocusPolicy(Qt::NoFocus);
}

void ColourSwatch::SetColour(Rgb colour) {
  // An unchanged colour causes no repaint.
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(ToQColor(colour_));
  // The rectangle is shrunk by one pixel so the one-pixel outline fits inside the 25 × 17 widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

LinkColourList::LinkColourList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setItemDelegate(new ColourRowDelegate(this));
  // Adds one row per entry of LinkButtonColours, so row n is button set n. Each row has empty text
  // and its colour in DecorationRole, which both the delegate and paintEvent read.
  for (const Rgb colour : LinkButtonColours) {
    addItem(QString());
    setItemData(count() - 1, ToQColor(colour), Qt::DecorationRole);
  }
  setMinimumWidth(65);
}

void LinkColourList::paintEvent(QPaintEvent*) {
  // The box's own face shows the chosen row's colour as the rows do.
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Clearing the text and icon leaves the style to draw only the frame and the arrow.
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // With no row chosen, only the empty frame is drawn.
  if (currentIndex() < 0) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The bar is capped at 38 pixels like the rows' bars, and narrows with a field under 40 pixels
  // wide.
  painter.fillRect(
      QRect(field.left() + 2, field.top() + 1, std::min(38, field.width() - 2), field.height() - 2),
      itemData(currentIndex(), Qt::DecorationRole).value<QColor>());
}

QPixmap LinkButtonPreview(const QString& imagesFolder, int set) {
  QPixmap strip(3 * ButtonSide, ButtonSide);
  // Transparent, so a button whose file does not load leaves a clear gap.
  strip.fill(Qt::transparent);
  const NavigationButtonSet& buttons = NavigationButtons(set);
  const QDir folder(imagesFolder);
  QPainter painter(&strip);
  int x = 0;
  // x advances even when a file fails to load, so each button keeps its place: previous at 0,
  // contents at 24, next at 48.
  for (const std::string_view name : {buttons.Previous, buttons.Contents, buttons.Next}) {
    const QPixmap button(
        folder.filePath(QString::fromLatin1(name.data(), static_cast<int>(name.size()))));
    if (!button.isNull()) painter.drawPixmap(QRect(x, 0, ButtonSide, ButtonSide), button);
    x += ButtonSide;
  }
  return strip;
}

LinkPreview::LinkPreview(QString imagesFolder, QWidget* parent)
    : QWidget(parent), imagesFolder_(std::move(imagesFolder)) {
  setFixedSize(3 * ButtonSide, ButtonSide);
}

void LinkPreview::SetSet(std::int64_t set) {
  // The set is checked against LinkButtonColours' size before NavigationButtons is called. A
  // negative or too-large row, such as -1 for no selection, gives a null picture.
  picture_ = set >= 0 && set < static_cast<std::int64_t>(LinkButtonColours.size())
                 ? LinkButtonPreview(imagesFolder_, static_cast<int>(set))
                 : QPixmap();
  update();
}

void LinkPreview::paintEvent(QPaintEvent*) {
  // A null picture leaves the widget blank.
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace veltrix::ui
