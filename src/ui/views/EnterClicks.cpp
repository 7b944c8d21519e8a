/*
 * Makes Return or Enter click a focused, enabled button. It returns true when the key was used, so
 * an event filter can consume it.
 */
#include "ui/views/EnterClicks.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>

namespace veltrix::views {

bool ClickOnEnter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (button == nullptr || !button->isEnabled()) return false;
  // An already checked radio button is not clicked again, but the key is still consumed. A
  // disabled widget or one that is not a button returns false.
  if (qobject_cast<QRadioButton*>(button) == nullptr || !button->isChecked()) button->click();
  return true;
}

}  // namespace veltrix::views
