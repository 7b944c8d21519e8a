// How the window keeps up with a large folder, measured offscreen:
//   window_responsiveness [FILES]   (default 100000; QT_QPA_PLATFORM=offscreen)
// Prints start-up to a painted window, the scan and the index creation with
// the longest gap between two event pumps in each, showing and scrolling the
// index tree, and the peak memory. Budgets (issue figures) are printed beside
// each figure; nothing here fails on a time.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>

#include "ui/MainWindow.h"
#include "ui/QtText.h"

using veltrix::ui::ActionId;
using veltrix::ui::MainWindow;

namespace {

// FILES empty pages in folders of 100.
QString MakeCorpus(const QString& root, int files) {
  const QString site = root + "/site/";
  for (int i = 0; i < files; ++i) {
    const QString folder = site + QStringLiteral("part%1/").arg(i / 100, 4, 10, QLatin1Char('0'));
    if (i % 100 == 0) QDir().mkpath(folder);
    QFile page(folder + QStringLiteral("page%1.html").arg(i % 100));
    page.open(QIODevice::WriteOnly);
  }
  return site;
}

// Longest time between two event pumps while `run` works.
struct GapMeter {
  QElapsedTimer sinceLast;
  qint64 longest = 0;
  int pumps = 0;
  void Pump() {
    if (sinceLast.isValid()) longest = std::max(longest, sinceLast.elapsed());
    ++pumps;
    sinceLast.restart();
  }
};

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void Report(const char* what, qint64 ms, const char* budget) {
  std::printf("%-44s %8lld ms   (budget %s)\n", what, static_cast<long long>(ms), budget);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  QTemporaryDir temp;
  std::printf("corpus: %d files ...\n", files);
  const QString site = MakeCorpus(temp.path(), files);
  QDir().mkpath(temp.path() + "/program");

  QElapsedTimer clock;
  clock.start();
  MainWindow window(veltrix::ui::PathFromQString(temp.path() + "/program/"));
  window.Dialogs().SetNeverBlock(true);
  window.Dialogs().openUrl = [](const QUrl&) { return true; };
  window.StartUp({});
  window.grab();  // painted once
  Report("start-up to a painted window", clock.elapsed(), "500 ms");

  GapMeter gaps;
  const auto refresh = window.Dialogs().refreshViews;
  window.Dialogs().refreshViews = [&] {
    gaps.Pump();
    refresh();
  };

  clock.restart();
  gaps.sinceLast.start();
  window.Dialogs().QueueAnswer({true, site});
  window.Run(ActionId::SelectFolder);
  Report("open and scan the folder", clock.elapsed(), "-");
  Report("  longest gap between event pumps", gaps.longest, "100 ms");

  auto& state = window.State();
  for (std::string& element : state.project.ScannedFiles) {
    if (!element.empty() && element[0] == '0') element[0] = '1';
  }
  gaps = {};
  clock.restart();
  gaps.sinceLast.start();
  window.Run(ActionId::CreateIndexingProject);
  Report("create the indexing project", clock.elapsed(), "-");
  Report("  longest gap between event pumps", gaps.longest, "100 ms");
  std::printf("  entries: %zu\n", state.project.Entries.size());

  clock.restart();
  window.grab();
  Report("show the index tree (paint)", clock.elapsed(), "1000 ms");
  if (auto* tree = window.findChild<QTreeView*>(QStringLiteral("indexTree"))) {
    clock.restart();
    QScrollBar* bar = tree->verticalScrollBar();
    for (int step = 0; step <= 20; ++step) {
      bar->setValue(bar->maximum() * step / 20);
      tree->viewport()->grab();
    }
    Report("scroll the index tree end to end (21 paints)", clock.elapsed(), "1000 ms");
  }
  std::printf("%-44s %8.1f MiB (budget 250 MiB)\n", "peak memory", PeakMiB());
  return 0;
}
