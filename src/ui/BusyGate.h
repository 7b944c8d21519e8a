#pragma once

#include <QObject>
#include <QPointer>

#include "app/AppState.h"

namespace veltrix::ui {

// While a long operation runs (`Busy`), only the stop commands, repainting
// and the progress display may act: this filter, installed on the
// application, swallows every key, click, wheel turn, drop and pop-up
// request, except Escape, the Stop Indexing shortcut, the menus (whose
// commands the window checks itself), the Stop Indexing button, and whatever
// goes to a modal box or dialog opened during the run (the stop question
// among them), which must be answerable.
class BusyGate : public QObject {
  Q_OBJECT

 public:
  BusyGate(const AppState& state, QObject* parent = nullptr);
  // The toolbar button that stays usable.
  void SetStopButton(QWidget* button) { stopButton_ = button; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Allowed(QObject* watched, QEvent* event) const;

  const AppState& state_;
  QPointer<QWidget> stopButton_;
};

}  // namespace veltrix::ui
