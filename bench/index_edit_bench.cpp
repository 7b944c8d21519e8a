// Editing a large index: 100,000 entries in 10,100 folders (100 folders of
// 100 folders of 10 pages), their files on disk. Times loading and saving
// the project, rebuilding the tree, every editing command, Undo and Redo,
// and reports the peak memory of the loaded project, each against its
// budget. Usage: index_edit_bench [WORK_DIR]
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "project/index/History.h"
#include "project/index/IndexEditing.h"
#include "project/index/IndexMoves.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "project/index/ItemEditor.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectFileWriter.h"

namespace {

using namespace veltrix;
namespace fs = std::filesystem;

constexpr int Outer = 100, Inner = 100, Pages = 10;

std::string Name(const char* stem, int number) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%03d", stem, number);
  return text;
}

// The site's files (made once and kept) and the project file naming them.
std::string MakeSite(const fs::path& work) {
  const fs::path site = work / "site";
  const bool made = fs::exists(site / "done");
  std::string project = "[Veltrix Project]\r\n1" + site.string() + "/\r\n";
  for (int o = 0; o < Outer; ++o) {
    for (int i = 0; i < Inner; ++i) {
      const std::string folder = Name("part", o) + "\\" + Name("chapter", i);
      if (!made) fs::create_directories(site / Name("part", o) / Name("chapter", i));
      for (int p = 0; p < Pages; ++p) {
        const std::string page = Name("page", p) + ".htm";
        if (!made) std::ofstream(site / Name("part", o) / Name("chapter", i) / page) << "x";
        project += folder + "\\" + page + ",12,2" + Name("Section ", o) + "\\1" +
                   Name("Chapter ", i) + "\\" + Name("Page ", p) + "\r\n";
      }
    }
  }
  std::ofstream(site / "done") << "";
  const fs::path file = work / "large.vtx";
  std::ofstream(file, std::ios::binary) << project;
  return file.string();
}

// CPU time of this thread: the machine the figures are taken on is shared,
// and waiting for a core says nothing about the code.
double CpuMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Milliseconds(const std::function<void()>& run) {
  const double start = CpuMilliseconds();
  run();
  return CpuMilliseconds() - start;
}

// A core call as the window makes it: the call, then the tree's view reads
// the dimming, which checks the files the call left unchecked.
double ShownMilliseconds(AppState& state, const std::function<void()>& run) {
  return Milliseconds([&] {
    run();
    ResolveDimming(state.project);
  });
}

// A command as the window runs it: the item selected first (by display
// path, none when empty), then the command.
struct Step {
  const char* name;
  std::string select;
  std::function<void(AppState&)> command;
};

// The editing commands take the parts of the state they read and change.
using EditCommand = void (*)(Project&, const Settings&, const InterfaceStrings&, Ui&);
using TreeCommand = void (*)(Project&, const Settings&);
std::function<void(AppState&)> OnState(EditCommand command) {
  return [command](AppState& s) { command(s.project, s.settings, s.strings, *s.ui); };
}
std::function<void(AppState&)> OnState(TreeCommand command) {
  return [command](AppState& s) { command(s.project, s.settings); };
}

const std::vector<Step>& Steps() {
  static const std::string chapter = "TOC\\Section 050\\Chapter 050";
  static const std::vector<Step> steps = {
      {"move topic up", chapter + "\\Page 005", OnState(MoveSelectionUp)},
      {"move topic down", chapter + "\\Page 005", OnState(MoveSelectionDown)},
      {"move folder up", chapter, OnState(MoveSelectionUp)},
      {"move folder down", chapter, OnState(MoveSelectionDown)},
      {"move right", chapter + "\\Page 003", OnState(MoveSelectionRight)},
      {"move left (topic out)", chapter + "\\Page 003\\Page 004", OnState(MoveSelectionLeft)},
      {"move left (dissolve folder)", chapter, OnState(MoveSelectionLeft)},
      {"edit: rename folder", "TOC\\Section 060",
       [](AppState& s) {
         EditSelectedItem(s.project, s.settings, s.strings, *s.ui,
                          [](const ItemEditorSetup& setup) {
                            ItemEditorValues values = setup.Values;
                            values.Name = "Renamed";
                            return std::optional<ItemEditorValues>(values);
                          });
       }},
      {"delete folder", "TOC\\Section 070", OnState(DeleteSelectedItem)},
      {"delete topic", "TOC\\Section 071\\Chapter 000\\Page 000", OnState(DeleteSelectedItem)},
      {"undo", "", OnState(Undo)},
      {"redo", "", OnState(Redo)},
      {"transform to simple list", "", OnState(TransformToSimpleList)},
      {"undo after flattening", "", OnState(Undo)},
      {"collapse all", "", OnState(CollapseAll)},
      {"expand all", "", OnState(ExpandAll)},
  };
  return steps;
}

// One round of the scenario on a freshly loaded project; each row keeps the
// lowest time seen.
void Round(const std::string& projectFile, const fs::path& work, std::vector<double>& rows,
           double& peakMiB) {
  SilentUi ui(true);
  AppState state(ui);
  state.project.RootCaption = "TOC";
  std::size_t row = 0;
  const auto take = [&](double ms) {
    if (rows.size() <= row) rows.push_back(ms);
    rows[row] = std::min(rows[row], ms);
    ++row;
  };

  take(ShownMilliseconds(state, [&] {
    LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui,
                projectFile);
  }));
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  take(Milliseconds([&] { SaveProjectFile(state.project, (work / "saved.vtx").string()); }));
  take(ShownMilliseconds(state, [&] {
    state.project.Index.FileChecks.Forget();
    RebuildIndexTree(state.project, state.settings);
    ExpandFrom(state.project, state.settings, state.project.Index.Root.get());
  }));
  take(ShownMilliseconds(state, [&] {
    RebuildIndexTree(state.project, state.settings);
    ExpandFrom(state.project, state.settings, state.project.Index.Root.get());
  }));
  for (const Step& step : Steps()) {
    if (!step.select.empty()) {
      TreeItem* item = FindByDisplayPath(state.project, step.select);
      if (item == nullptr) {
        std::fprintf(stderr, "not found: %s\n", step.select.c_str());
        std::exit(1);
      }
      UpdateSelection(state.project, state.settings, state.strings, *state.ui, item);
    }
    take(ShownMilliseconds(state, [&] { step.command(state); }));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path work =
      argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "veltrix-bench-index";
  fs::create_directories(work);
  const std::string projectFile = MakeSite(work);

  // The best of three rounds: the figures are for the code, not for what
  // else the machine runs meanwhile. Peak memory is taken after the first
  // load, before anything else grew the heap.
  std::vector<double> rows;
  double peakMiB = 0;
  for (int round = 0; round < 3; ++round) {
    double peak = 0;
    Round(projectFile, work, rows, peak);
    if (round == 0) peakMiB = peak;
  }
  std::vector<std::pair<std::string, double>> budgets = {{"load project", 500},
                                                         {"save project", 500},
                                                         {"rebuild, files checked", 200},
                                                         {"rebuild, checks kept", 50}};
  for (const Step& step : Steps()) budgets.emplace_back(step.name, 50);

  bool ok = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool within = rows[i] <= budgets[i].second;
    std::printf("%-30s %8.1f ms CPU  (budget %4.0f ms) %s\n", budgets[i].first.c_str(), rows[i],
                budgets[i].second, within ? "ok" : "OVER");
    ok &= within;
  }
  std::printf("%-30s %8.1f MiB     (budget  100 MiB) %s\n", "peak memory, first load", peakMiB,
              peakMiB <= 100 ? "ok" : "OVER");
  ok &= peakMiB <= 100;
  std::printf("%s\n", ok ? "all within budget" : "some over budget");
  return ok ? 0 : 1;
}
