// The window's index commands against veltrix-cli doing the same work on the
// same site, run in turn in one process (offscreen):
//   window_vs_cli [--runs N] [--only window|cli] [--scenario NAME] [--trace]
//                 CLI SITE WORK
// Scenarios, each the same core work on both sides:
//   create          open SITE, create the project by page title (the window
//                   until the index tree is painted; the CLI saves it)
//   generate        load the project, Start Indexing without links
//   generate-links  the same with links at the top and bottom of every page
// WORK holds the program folder (Images/ linked from beside CLI, no
// index.ini: default settings on both sides) and the project file. Before
// every run the previous run's index page and files folder are removed, so
// neither side is asked about replacing them.
// Prints per scenario the medians of both sides, the median of the pairwise
// ratios, and the longest time the window went without running its event
// loop (from the command's start to the painted result). Nothing here fails
// on a time. The window's paint is the event loop's own: what changed since
// the last pass, no more.
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/OptionRules.h"
#include "settings/SettingChoices.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

using veltrix::ui::ActionId;
using veltrix::ui::MainWindow;

namespace {

struct Options {
  int runs = 5;
  QString only;        // "window", "cli" or empty for both
  QString scenario;    // one scenario, or empty for all
  bool trace = false;  // every event loop pass of the window on stderr
  QString cli, site, work;
};

struct Scenario {
  const char* name;
  bool generate;
  bool links;
};

constexpr Scenario Scenarios[] = {
    {"create", false, false},
    {"generate", true, false},
    {"generate-links", true, true},
};

// The longest stretch without an event loop pass while a command runs:
// every pass of processEvents wakes the dispatcher.
class PumpProbe {
 public:
  PumpProbe() {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [this] { Pass(); });
  }
  void Start(bool trace) {
    longest_ = 0;
    passes_ = 0;
    active_ = true;
    trace_ = trace;
    since_.start();
    sinceStart_.start();
  }
  // With --trace: a mark on stderr among the passes.
  void Mark(const char* what) const {
    if (trace_) std::fprintf(stderr, "%8lld ms  %s\n", sinceStart_.elapsed(), what);
  }
  void Stop() {
    Pass();
    active_ = false;
  }
  qint64 Longest() const { return longest_; }
  int Passes() const { return passes_; }

 private:
  void Pass() {
    if (!active_) return;
    const qint64 gap = since_.restart();
    longest_ = std::max(longest_, gap);
    ++passes_;
    if (trace_) std::fprintf(stderr, "%8lld ms  pass after %lld ms\n", sinceStart_.elapsed(), gap);
  }
  QElapsedTimer since_;
  QElapsedTimer sinceStart_;
  bool trace_ = false;
  qint64 longest_ = 0;
  int passes_ = 0;
  bool active_ = false;
};

struct Sample {
  double windowMs = 0;
  double cliMs = 0;
  qint64 gapMs = 0;
  int passes = 0;
  // The window's time by step: the first command, the second, the paint.
  std::array<double, 3> stepMs{};
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void RemoveOutput(const QString& site) {
  QFile::remove(site + QStringLiteral("/toc.html"));
  QDir(site + QStringLiteral("/toc_files")).removeRecursively();
}

QString ProgramFolder(const Options& options) { return options.work + QStringLiteral("/program/"); }
QString ProjectFile(const Options& options) { return options.work + QStringLiteral("/site.vtx"); }

QStringList CliArguments(const Options& options, const Scenario& scenario) {
  QStringList arguments{QStringLiteral("--program-folder"), ProgramFolder(options)};
  if (scenario.generate) {
    arguments << QStringLiteral("generate") << ProjectFile(options) << QStringLiteral("--links")
              << (scenario.links ? QStringLiteral("top,bottom") : QStringLiteral("none"))
              << QStringLiteral("--yes");
  } else {
    arguments << QStringLiteral("create") << options.site << QStringLiteral("-o")
              << options.work + QStringLiteral("/cli.vtx") << QStringLiteral("--titles")
              << QStringLiteral("title");
  }
  arguments << QStringLiteral("--quiet");
  return arguments;
}

bool RunCli(const Options& options, const QStringList& arguments, double* ms = nullptr) {
  QProcess cli;
  cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  cli.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  cli.start(options.cli, arguments);
  const bool done =
      cli.waitForFinished(-1) && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0;
  if (ms != nullptr) *ms = clock.nsecsElapsed() / 1e6;
  if (!done)
    std::fprintf(stderr, "window_vs_cli: veltrix-cli %s failed\n",
                 qPrintable(arguments.join(QLatin1Char(' '))));
  return done;
}

// One run of `scenario` in a fresh window; the clock runs from the first
// command to the painted window.
Sample RunWindow(const Options& options, const Scenario& scenario, PumpProbe& probe) {
  MainWindow window(veltrix::ui::PathFromQString(ProgramFolder(options)));
  window.Dialogs().SetNeverBlock(true);
  window.Dialogs().openUrl = [](const QUrl&) { return true; };
  window.StartUp({});
  QApplication::processEvents();
  auto& state = window.State();
  veltrix::SetTitleSource(state.settings, veltrix::TitleSource::Title);
  state.settings.AddLinksTop = scenario.links;
  state.settings.AddLinksBottom = scenario.links;
  veltrix::ApplyIndexingType(state, veltrix::IndexingType::All);
  window.Refresh();
  QApplication::processEvents();

  // With --trace, the resets of the views' models show among the passes.
  for (const char* name : {"indexTree", "folderTree", "fileList"}) {
    auto* view = window.findChild<QAbstractItemView*>(QLatin1String(name));
    if (view == nullptr || view->model() == nullptr) continue;
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, &window,
                     [&probe, name] { probe.Mark(name); });
  }
  QElapsedTimer clock;
  clock.start();
  probe.Start(options.trace);
  Sample sample;
  qint64 stepStart = 0;
  const auto endStep = [&](std::size_t step) {
    probe.Mark(step == 2 ? "painted" : "command done");
    sample.stepMs[step] = (clock.nsecsElapsed() - stepStart) / 1e6;
    stepStart = clock.nsecsElapsed();
  };
  if (scenario.generate) {
    window.Dialogs().QueueAnswer({true, ProjectFile(options)});
    window.Run(ActionId::LoadProject);
    endStep(0);
    // The loop runs between two commands, as it does for a person.
    QApplication::processEvents();
    window.Run(ActionId::StartIndexing);
  } else {
    window.Dialogs().QueueAnswer({true, options.site});
    window.Run(ActionId::SelectFolder);
    endStep(0);
    QApplication::processEvents();
    window.Run(ActionId::CreateIndexingProject);
  }
  endStep(1);
  // The loop paints what changed, as it would for a person; the second
  // pass takes what the first one posted (the views' delayed layouts).
  QApplication::processEvents();
  QApplication::processEvents();
  endStep(2);
  probe.Stop();
  sample.windowMs = clock.nsecsElapsed() / 1e6;
  sample.gapMs = probe.Longest();
  sample.passes = probe.Passes();
  if (!window.Dialogs().Modals().empty() &&
      window.Dialogs().Modals().back().kind != veltrix::ui::ModalRequest::Kind::OpenFile &&
      window.Dialogs().Modals().back().kind != veltrix::ui::ModalRequest::Kind::Folder) {
    std::fprintf(stderr, "window_vs_cli: the window asked: %s\n",
                 qPrintable(window.Dialogs().Modals().back().text));
  }
  if (state.project.Entries.empty()) std::fprintf(stderr, "window_vs_cli: no index made\n");
  return sample;
}

bool Prepare(const Options& options) {
  QDir().mkpath(ProgramFolder(options));
  const QString images = QFileInfo(options.cli).absolutePath() + QStringLiteral("/Images");
  const QString link = ProgramFolder(options) + QStringLiteral("Images");
  if (!QFileInfo::exists(link)) QFile::link(images, link);
  // The project both sides load for Start Indexing.
  return RunCli(options,
                {QStringLiteral("--program-folder"), ProgramFolder(options),
                 QStringLiteral("create"), options.site, QStringLiteral("-o"), ProjectFile(options),
                 QStringLiteral("--titles"), QStringLiteral("title"), QStringLiteral("--quiet")});
}

bool ParseArguments(const QStringList& arguments, Options& options) {
  QStringList positional;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (word == QStringLiteral("--runs") && i + 1 < arguments.size()) {
      options.runs = std::max(1, arguments[++i].toInt());
    } else if (word == QStringLiteral("--only") && i + 1 < arguments.size()) {
      options.only = arguments[++i];
    } else if (word == QStringLiteral("--trace")) {
      options.trace = true;
    } else if (word == QStringLiteral("--scenario") && i + 1 < arguments.size()) {
      options.scenario = arguments[++i];
    } else {
      positional << word;
    }
  }
  if (positional.size() != 3) return false;
  options.cli = QFileInfo(positional[0]).absoluteFilePath();
  options.site = QFileInfo(positional[1]).absoluteFilePath();
  options.work = QFileInfo(positional[2]).absoluteFilePath();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Only the figures: the offscreen platform's notes would come between them.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  QApplication application(argc, argv);
  Options options;
  if (!ParseArguments(QApplication::arguments(), options)) {
    std::fprintf(stderr,
                 "usage: window_vs_cli [--runs N] [--only window|cli] [--scenario NAME] [--trace] "
                 "CLI SITE WORK\n");
    return 2;
  }
  if (!Prepare(options)) return 1;
  PumpProbe probe;
  const bool window = options.only != QStringLiteral("cli");
  const bool cli = options.only != QStringLiteral("window");
  std::printf("%-15s %10s %10s %7s %12s %8s\n", "command", "window ms", "cli ms", "ratio",
              "longest gap", "passes");
  for (const Scenario& scenario : Scenarios) {
    if (!options.scenario.isEmpty() && options.scenario != QLatin1String(scenario.name)) continue;
    std::vector<double> windowMs, cliMs, ratios;
    std::array<std::vector<double>, 3> stepMs;
    qint64 gap = 0;
    int passes = 0;
    // One unmeasured round first: it warms the cache and, with links, puts
    // the navigation blocks in place that every later run replaces.
    for (int run = 0; run <= options.runs; ++run) {
      double cliRunMs = 0;
      RemoveOutput(options.site);
      if (cli && !RunCli(options, CliArguments(options, scenario), &cliRunMs)) return 1;
      RemoveOutput(options.site);
      Sample sample = window ? RunWindow(options, scenario, probe) : Sample{};
      sample.cliMs = cliRunMs;
      if (run == 0) continue;
      windowMs.push_back(sample.windowMs);
      for (std::size_t step = 0; step < stepMs.size(); ++step)
        stepMs[step].push_back(sample.stepMs[step]);
      cliMs.push_back(sample.cliMs);
      if (window && cli) ratios.push_back(sample.windowMs / sample.cliMs);
      gap = std::max(gap, sample.gapMs);
      passes = std::max(passes, sample.passes);
    }
    std::printf("%-15s %10.0f %10.0f %6.2fx %9lld ms %8d\n", scenario.name, Median(windowMs),
                Median(cliMs), Median(ratios), static_cast<long long>(gap), passes);
    if (window) {
      std::printf("  window by step: %s %.0f ms, %s %.0f ms, paint %.0f ms\n",
                  scenario.generate ? "load" : "open", Median(stepMs[0]),
                  scenario.generate ? "start indexing" : "create", Median(stepMs[1]),
                  Median(stepMs[2]));
    }
    std::fflush(stdout);
  }
  RemoveOutput(options.site);
  return 0;
}
