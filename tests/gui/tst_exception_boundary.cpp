// No exception crosses the window's event loop: one thrown by an event
// handler is named on the error stream and ends the loop with exit code 1.
#include <QEvent>
#include <QObject>
#include <functional>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ui/GuardedApplication.h"

namespace {

// Throws what it is told to when it receives a user event.
class Thrower : public QObject {
 public:
  std::function<void()> toThrow;

  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) toThrow();
    return QObject::event(event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::ostringstream err;
  veltrix::ui::GuardedApplication application(argc, argv, err);
  const struct {
    std::function<void()> toThrow;
    std::string message;
  } cases[] = {
      {[] { throw std::logic_error("broken"); },
       "veltrix: internal error (broken); the program stopped\n"},
      {[] { throw std::bad_alloc(); }, "veltrix: out of memory; the program stopped\n"},
      {[] { throw 42; }, "veltrix: internal error; the program stopped\n"},
  };
  int failures = 0;
  for (const auto& c : cases) {
    err.str("");
    Thrower thrower;
    thrower.toThrow = c.toThrow;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    const int code = QCoreApplication::exec();
    if (code != 1 || err.str() != c.message) {
      std::cerr << "FAIL: exit code " << code << ", message \"" << err.str() << "\", expected \""
                << c.message << "\"\n";
      ++failures;
    }
  }
  if (failures == 0) std::cout << "PASS: every exception stopped the loop with its message\n";
  return failures == 0 ? 0 : 1;
}
