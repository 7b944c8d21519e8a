#pragma once

#include <QApplication>
#include <iosfwd>

namespace veltrix::ui {

// The application object of the desktop program, with the one place where
// an exception is caught: none may cross Qt's event handling. An exception
// out of an event handler means a broken invariant (or memory ran out), so
// the program names it on `err` and leaves its event loop with exit code 1
// instead of going on from a state nobody checked; whatever was being
// written stays as it was, since every write is atomic.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv, std::ostream& err);

  bool notify(QObject* receiver, QEvent* event) override;

  // What the boundary reports and does for the exception being handled
  // (call inside a catch block): also used around the start-up, which runs
  // before the event loop.
  void Abandon();

 private:
  std::ostream& err_;
};

}  // namespace veltrix::ui
