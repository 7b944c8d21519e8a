/*
 * Sets up a main window for GUI tests over a private temporary folder. The constructor copies the
 * images, languages and sample site into that folder; Start then builds the window on the program
 * folder, makes its dialogs non-blocking, routes address opening into openedUrls, runs
 * beforeStartUp and starts it up. UseOffscreenScreen only sets environment variables, so it has
 * effect only if called before the application object is created.
 */
#include "gui/WindowFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "ui/QtText.h"

namespace veltrix::testing {

bool CopyFolder(const QString& from, const QString& to) {
  QDir source(from);
  if (!QDir().mkpath(to)) return false;
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Mirrors the relative path under `to`: from "/r", the entry "/r/a/b.png" becomes to +
    // "/a/b.png".
    const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
    if (it.fileInfo().isDir()) {
      if (!QDir().mkpath(target)) return false;
    } else if (!QFile::copy(path, target)) {
      return false;
    }
  }
  return true;
}

bool UseOffscreenScreen(int width, int height, double scale) {
  // Static, so the folder and its screens.json outlive this call until the platform plugin reads
  // them.
  static QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) return false;
  file.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "screen",
      "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
      "dpr": 1}]})")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  return true;
}

WindowFixture::WindowFixture() {
  const QString resources = QStringLiteral(VELTRIX_RESOURCES_DIR);
  // ProgramFolder already ends in "/", so the subfolder name is appended directly.
  CopyFolder(resources + "/Images", ProgramFolder() + "Images");
  CopyFolder(resources + "/Languages", ProgramFolder() + "Languages");
  CopyFolder(QStringLiteral(VELTRIX_SAMPLE_SITE), folder_.path() + "/site");
}

WindowFixture::~WindowFixture() = default;

QString WindowFixture::ProgramFolder() const { return folder_.path() + "/program/"; }

QString WindowFixture::Site() const { return folder_.path() + "/site/"; }

ui::MainWindow& WindowFixture::Start(const QString& argument) {
  // Assigning here destroys any window from an earlier Start.
  window_ = std::make_unique<ui::MainWindow>(ui::PathFromQString(ProgramFolder()));
  window_->Dialogs().SetNeverBlock(true);
  // The answer is read from urlsOpen at each call, so a test can change it after Start.
  window_->Dialogs().openUrl = [this](const QUrl& url) {
    openedUrls << url.toLocalFile();
    return urlsOpen;
  };
  if (beforeStartUp) beforeStartUp(*window_);
  window_->StartUp(ui::PathFromQString(argument));
  return *window_;
}

bool WindowFixture::Trigger(QAction* action) {
  // A null or disabled action is not triggered, matching what a person could do.
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

}  // namespace veltrix::testing
