/*
 * A label drawn as a link whose hot look, red with a hand cursor, comes and goes through SetHot
 * alone. The enter, leave, focus-in and focus-out handlers each pass SetHot the other condition as
 * well, so the label stays hot until both the mouse and the keyboard focus have left it.
 */
#include "ui/dialogs/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace veltrix::ui {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::TabFocus);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  SetHot(false);
}

void LinkLabel::SetHot(bool hot) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, hot ? Qt::red : Qt::blue);
  setPalette(palette);
  setCursor(hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  SetHot(true);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  SetHot(hasFocus());
  QLabel::leaveEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  SetHot(true);
  QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  SetHot(underMouse());
  QLabel::focusOutEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The press may be dragged off the label, so only a left release inside the label's own rect
  // counts as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit activated();
  }
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit activated();
    // Returning here keeps Return and Enter from QLabel::keyPressEvent.
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace veltrix::ui
