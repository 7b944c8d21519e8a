#include "ui/Application.h"

#include <QApplication>
#include <QDir>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/ProgramFolder.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

namespace veltrix::ui {

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Veltrix"));
  QApplication::setApplicationDisplayName(QStringLiteral("Veltrix"));
  QApplication::setDesktopFileName(QStringLiteral("veltrix"));

  std::vector<std::string> arguments;
  const QStringList qtArguments = QApplication::arguments();
  for (qsizetype i = 1; i < qtArguments.size(); ++i) {
    arguments.push_back(PathFromQString(qtArguments[i]));
  }
  const QString programFolder =
      QDir::toNativeSeparators(QApplication::applicationDirPath()) + QDir::separator();
  MainWindow window(ResourceFolder(PathFromQString(programFolder)));
  window.StartUp(CollectCommandLine(arguments));
  QApplication::exec();
  return 0;
}

}  // namespace veltrix::ui
