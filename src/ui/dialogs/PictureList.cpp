/*
 * Implements a read-only combo box of numbered icon rows. The constructor picks every step-th
 * picture starting at firstPicture. keyPressEvent makes Up and Down wrap and ignores typed
 * characters.
 */
#include "ui/dialogs/PictureList.h"

#include <QKeyEvent>

namespace veltrix::ui {

PictureList::PictureList(const QList<QIcon>& pictures, int rows, int firstPicture, int step,
                         QWidget* parent)
    : QComboBox(parent) {
  setEditable(false);
  setIconSize(QSize(16, 16));
  for (int row = 0; row < rows; ++row) {
    // For example, firstPicture 2 and step 3 give row 0 picture 2 and row 1 picture 5. An index
    // outside pictures gives an empty icon.
    const int picture = firstPicture + step * row;
    addItem(picture >= 0 && picture < pictures.size() ? pictures[picture] : QIcon(),
            QString::number(row + 1));
  }
}

void PictureList::keyPressEvent(QKeyEvent* event) {
  const int rows = count();
  switch (event->key()) {
    case Qt::Key_Up:
      // This wraps downward: with 5 rows, row 0 goes to (0 - 1 + 5) % 5 = 4.
      if (rows > 0) setCurrentIndex((currentIndex() - 1 + rows) % rows);
      return;
    case Qt::Key_Down:
      // This wraps upward: with 5 rows, row 4 goes to 0.
      if (rows > 0) setCurrentIndex((currentIndex() + 1) % rows);
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // Focus moves, confirming and closing stay with the base class.
      QComboBox::keyPressEvent(event);
      return;
    default:
      // Rows are chosen by the arrows and the mouse only: typed text selects
      // nothing.
      if (!event->text().isEmpty() && event->text().at(0).isPrint()) return;
      QComboBox::keyPressEvent(event);
  }
}

}  // namespace veltrix::ui
