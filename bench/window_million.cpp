// The window on a very large project, offscreen:
//   window_million [--trace] IMAGES PROJECT
// Loads PROJECT (a project file) into a fresh window and times, each from the
// command to the painted result: the load with the first paint of the index
// tree, scrolling the tree end to end, Expand All and Collapse All, the
// editing commands on an entry in the middle of the index (moves, a rename
// through the item editor, a delete) and Undo/Redo. Beside each time it
// prints the longest stretch the window went without running its event loop
// and the budget; at the end the peak memory of the whole program.
// IMAGES is the program's Images folder (beside the built binaries). Nothing
// here fails on a time.
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "project/index/History.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

using veltrix::ui::ActionId;
using veltrix::ui::MainWindow;

namespace {

// The longest stretch without an event loop pass: every pass of
// processEvents wakes the dispatcher.
class PumpProbe {
 public:
  PumpProbe() {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [this] { Pass(); });
  }
  void Start() {
    longest_ = 0;
    since_.start();
  }
  qint64 Stop() {
    Pass();
    return longest_;
  }
  void SetTrace(bool on) { trace_ = on; }

 private:
  void Pass() {
    if (!since_.isValid()) return;
    const qint64 gap = since_.restart();
    longest_ = std::max(longest_, gap);
    if (trace_ && gap > 20) std::fprintf(stderr, "  pass after %lld ms\n", gap);
  }
  QElapsedTimer since_;
  qint64 longest_ = 0;
  bool trace_ = false;
};

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double CurrentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

// The event loop paints what changed; the second pass takes what the first
// one posted (the views' delayed layouts).
void Paint() {
  QApplication::processEvents();
  QApplication::processEvents();
}

void Report(const char* what, qint64 ms, qint64 gap, const char* budget) {
  std::printf("%-34s %7lld ms  longest gap %6lld ms  (budget %s)\n", what,
              static_cast<long long>(ms), static_cast<long long>(gap), budget);
  std::fflush(stdout);
}

// Times `step` with the paint after it.
void Measure(PumpProbe& probe, const char* what, const char* budget,
             const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  probe.Start();
  step();
  Paint();
  const qint64 gap = probe.Stop();
  Report(what, clock.elapsed(), gap, budget);
}

// A topic in the middle of the index, below a folder with several children.
veltrix::TreeItem* MiddleTopic(veltrix::TreeItem* root) {
  if (root == nullptr || root->Children.empty()) return nullptr;
  veltrix::TreeItem* item = root->Children[root->Children.size() / 2].get();
  while (item->HasChildren()) item = item->Children[item->Children.size() / 2].get();
  return item;
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments();
  const bool trace = arguments.removeAll(QStringLiteral("--trace")) > 0;
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: window_million [--trace] IMAGES PROJECT\n");
    return 2;
  }
  const QString images = QFileInfo(arguments[1]).absoluteFilePath();
  const QString project = QFileInfo(arguments[2]).absoluteFilePath();
  QTemporaryDir temp;
  const QString program = temp.path() + QStringLiteral("/program/");
  QDir().mkpath(program);
  QFile::link(images, program + QStringLiteral("Images"));

  PumpProbe probe;
  probe.SetTrace(trace);
  MainWindow window(veltrix::ui::PathFromQString(program));
  window.Dialogs().SetNeverBlock(true);
  window.Dialogs().openUrl = [](const QUrl&) { return true; };
  window.StartUp({});
  Paint();
  auto& state = window.State();
  std::printf("before the load: %.1f MiB\n", CurrentMiB());

  Measure(probe, "load and paint the index tree", "load 1500 ms, tree 1000 ms", [&] {
    window.Dialogs().QueueAnswer({true, project});
    window.Run(ActionId::LoadProject);
  });
  std::printf("  entries: %zu, now %.1f MiB, peak so far %.1f MiB\n", state.project.Entries.size(),
              CurrentMiB(), PeakMiB());
  auto* tree = window.findChild<QTreeView*>(QStringLiteral("indexTree"));
  if (tree == nullptr || state.project.Index.Root == nullptr) {
    std::fprintf(stderr, "window_million: no index tree\n");
    return 1;
  }

  const auto scroll = [&](const char* what) {
    QScrollBar* bar = tree->verticalScrollBar();
    qint64 longest = 0;
    QElapsedTimer clock;
    clock.start();
    constexpr int Steps = 20;
    for (int step = 0; step <= Steps; ++step) {
      probe.Start();
      bar->setValue(static_cast<int>(static_cast<qint64>(bar->maximum()) * step / Steps));
      Paint();
      longest = std::max(longest, probe.Stop());
    }
    Report(what, clock.elapsed(), longest, "gap 100 ms");
  };
  scroll("scroll end to end (21 steps)");
  Measure(probe, "collapse all", "gap 100 ms", [&] { window.Run(ActionId::CollapseAll); });
  Measure(probe, "expand all", "gap 100 ms", [&] { window.Run(ActionId::ExpandAll); });
  scroll("scroll end to end again");

  const auto select = [&](veltrix::TreeItem* item) {
    veltrix::UpdateSelection(state.project, state.settings, state.strings, *state.ui, item);
    window.Refresh();
    Paint();
  };
  const auto command = [&](const char* what, ActionId id) {
    Measure(probe, what, "200 ms", [&] { window.Run(id); });
  };
  select(MiddleTopic(state.project.Index.Root.get()));
  if (state.project.Index.Selected == nullptr) {
    std::fprintf(stderr, "window_million: nothing to select\n");
    return 1;
  }
  command("move down", ActionId::MoveDown);
  command("move up", ActionId::MoveUp);
  command("move right", ActionId::MoveRight);
  command("move left", ActionId::MoveLeft);
  window.Dialogs().dialogDriver = [](QDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("nameBox"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    if (name == nullptr || ok == nullptr) return;
    name->setText(name->text() + QStringLiteral(" renamed"));
    ok->click();
  };
  command("rename in the item editor", ActionId::EditItem);
  window.Dialogs().dialogDriver = nullptr;
  command("delete", ActionId::DeleteItem);
  command("undo", ActionId::Undo);
  command("undo again", ActionId::Undo);
  command("redo", ActionId::Redo);
  select(MiddleTopic(state.project.Index.Root.get())->Parent);
  command("move a folder down", ActionId::MoveDown);
  command("delete a folder", ActionId::DeleteItem);
  command("undo", ActionId::Undo);

  // Where an edit's time goes: the core's parts alone, then the view's
  // reset over an unchanged tree.
  const auto part = [&](const char* what, const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    std::printf("  %-32s %7lld ms\n", what, static_cast<long long>(clock.elapsed()));
  };
  std::printf("parts:\n");
  part("history step", [&] { veltrix::PushHistory(state.project); });
  part("rebuild the tree", [&] { veltrix::RebuildIndexTree(state.project, state.settings); });
  part("expand it",
       [&] { veltrix::ExpandFrom(state.project, state.settings, state.project.Index.Root.get()); });
  part("check the files (dimming)", [&] { veltrix::ResolveDimming(state.project); });
  part("refresh the window", [&] { window.Refresh(); });
  part("paint", [&] { Paint(); });
  part("refresh the unchanged tree", [&] {
    ++state.project.Revisions.IndexTree;
    window.Refresh();
  });

  std::printf("%-34s %7.1f MiB (budget 512 MiB), now %.1f MiB\n", "peak memory", PeakMiB(),
              CurrentMiB());
  return 0;
}
