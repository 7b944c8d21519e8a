#include "ui/BusyGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace veltrix::ui {

namespace {

bool IsStopKey(const QKeyEvent* key) {
  const QKeyCombination combination = key->keyCombination();
  return combination == QKeyCombination(Qt::Key_Escape) ||
         combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Q);
}

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

// A box or dialog opened during the run (the stop question, a failed write)
// is the person's to answer: everything inside it takes its keys and clicks.
bool InsideModal(const QObject* watched) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return false;
  if (const auto* widget = qobject_cast<const QWidget*>(watched)) return widget->window() == modal;
  return watched == modal->windowHandle();
}

}  // namespace

BusyGate::BusyGate(const AppState& state, QObject* parent) : QObject(parent), state_(state) {}

bool BusyGate::Allowed(QObject* watched, QEvent* event) const {
  if (InsideModal(watched)) return true;
  // Input reaches a window first and then, through the same filter, the
  // widget it is meant for: the widget is where it is judged.
  if (qobject_cast<QWindow*>(watched) != nullptr) return true;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      return IsStopKey(static_cast<QKeyEvent*>(event));
    default:
      break;
  }
  if (watched == stopButton_) return true;
  return qobject_cast<QMenuBar*>(watched) != nullptr || qobject_cast<QMenu*>(watched) != nullptr;
}

bool BusyGate::eventFilter(QObject* watched, QEvent* event) {
  if (!state_.Busy || !IsInput(event->type()) || Allowed(watched, event)) return false;
  // An accepted override keeps a blocked key from reaching a shortcut.
  if (event->type() == QEvent::ShortcutOverride) event->accept();
  return true;
}

}  // namespace veltrix::ui
