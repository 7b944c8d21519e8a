#pragma once

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/MainWindow.h"

namespace veltrix::testing {

// A main window over a temporary program folder (Images/ and Languages/
// copied in, so index.ini is written there) and a fresh copy of the sample
// site. Modals never block: unanswered ones are recorded and cancelled;
// addresses the window would open in a browser are recorded.
class WindowFixture {
 public:
  WindowFixture();
  ~WindowFixture();

  QString ProgramFolder() const;  // ends in "/"
  QString Site() const;           // the sample site copy, ends in "/"

  // Builds the window and runs start-up with `argument` (empty: none).
  ui::MainWindow& Start(const QString& argument = {});
  ui::MainWindow& Window() { return *window_; }
  AppState& State() { return window_->State(); }

  template <class T>
  T* Find(const QString& objectName) {
    return window_->findChild<T*>(objectName);
  }
  QAction* MenuAction(const QString& name) { return Find<QAction>("action" + name); }
  QAction* ButtonAction(const QString& name) { return Find<QAction>("button" + name); }
  // Triggers an action the way a person would, failing when it is disabled.
  bool Trigger(QAction* action);

  QStringList openedUrls;
  // What opening an address answers (false: no browser could be opened).
  bool urlsOpen = true;
  // Runs on the new window before its start-up (a dialog driver, say).
  std::function<void(ui::MainWindow&)> beforeStartUp;

 private:
  QTemporaryDir folder_;
  std::unique_ptr<ui::MainWindow> window_;
};

// Before the application object exists: the offscreen platform shows one
// screen of `width` x `height` device pixels, scaled by `scale` (as
// QT_SCALE_FACTOR does), without window frames. False when the screen's
// description cannot be written.
bool UseOffscreenScreen(int width, int height, double scale);

// Copies the folder `from` into `to`, recursively.
bool CopyFolder(const QString& from, const QString& to);

}  // namespace veltrix::testing
