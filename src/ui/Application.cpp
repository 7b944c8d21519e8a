/*
 * Runs the desktop program. It creates and names the application, turns Qt's arguments into paths
 * and builds the main window from the resource folder next to the executable. It then runs the
 * window's start-up with the collected command line before entering the event loop.
 */
#include "ui/Application.h"

#include <QApplication>
#include <QDir>
#include <iostream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/ProgramFolder.h"
#include "ui/GuardedApplication.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

namespace veltrix::ui {

int RunProgram(int argc, char** argv) {
  GuardedApplication application(argc, argv, std::cerr);
  QApplication::setApplicationName(QStringLiteral("Veltrix"));
  QApplication::setApplicationDisplayName(QStringLiteral("Veltrix"));
  QApplication::setDesktopFileName(QStringLiteral("veltrix"));

  std::vector<std::string> arguments;
  const QStringList qtArguments = QApplication::arguments();
  // Starts at 1 to skip the program's own path.
  for (qsizetype i = 1; i < qtArguments.size(); ++i) {
    arguments.push_back(PathFromQString(qtArguments[i]));
  }
  const QString programFolder =
      QDir::toNativeSeparators(QApplication::applicationDirPath()) + QDir::separator();
  MainWindow window(ResourceFolder(PathFromQString(programFolder)));
  try {
    window.StartUp(CollectCommandLine(arguments));
  } catch (...) {
    // Any exception from start-up is caught here: Abandon is called on the guarded application,
    // and 1 is returned without entering the event loop.
    application.Abandon();
    return 1;
  }
  return QApplication::exec();
}

}  // namespace veltrix::ui
