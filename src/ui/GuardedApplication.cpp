/*
 * Catches any exception that escapes Qt's event dispatch, reports it on the stream given at
 * construction and ends the event loop with exit code 1.
 */
#include "ui/GuardedApplication.h"

#include <exception>
#include <new>
#include <ostream>

namespace veltrix::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv, std::ostream& err)
    : QApplication(argc, argv), err_(err) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Abandon();
    return true;
  }
}

void GuardedApplication::Abandon() {
  try {
    // Rethrowing the exception being handled lets the catch clauses below choose the message by
    // its type; outside a catch block this would terminate.
    throw;
  } catch (const std::bad_alloc&) {
    err_ << "veltrix: out of memory; the program stopped\n";
  } catch (const std::exception& error) {
    err_ << "veltrix: internal error (" << error.what() << "); the program stopped\n";
  } catch (...) {
    err_ << "veltrix: internal error; the program stopped\n";
  }
  err_.flush();
  QCoreApplication::exit(1);
}

}  // namespace veltrix::ui
