// Micro-benchmarks of the in-memory steps of a folder scan: reclassifying
// the scanned files, marking the folder tree and ordering numbered names.
#include <benchmark/benchmark.h>

#include "app/AppState.h"
#include "project/FolderScan.h"
#include "project/NaturalOrder.h"

namespace veltrix {
namespace {

// 100,000 files in 10,000 folders, three levels deep, every tenth selected.
void FillProject(AppState& state, int files) {
  Project& project = state.project;
  project.ProjectFolder = "/corpus/";
  project.ScannedFiles.clear();
  // Replacing the root frees any tree left from an earlier fill, so the fixture can be rebuilt on
  // the same state.
  project.Folders.Root = std::make_unique<TreeItem>();
  TreeItem* root = project.Folders.Root.get();
  for (int a = 0; a < 10; ++a) {
    TreeItem* first = root->AppendChild("part" + std::to_string(a), 1);
    for (int b = 0; b < 10; ++b) {
      TreeItem* second = first->AppendChild("chapter" + std::to_string(b), 1);
      for (int c = 0; c < 100; ++c) second->AppendChild("section_files" + std::to_string(c), 1);
    }
  }
  for (int i = 0; i < files; ++i) {
    // Files are dealt round-robin over the 10,000 leaf folders, so 100,000 files give ten per
    // folder; for example, i = 12345 gives folder 2345, which is
    // part2\chapter3\section_files45\page12345.html.
    const int folder = i % 10000;
    std::string path = "part" + std::to_string(folder / 1000) + "\\chapter" +
                       std::to_string(folder / 100 % 10) + "\\section_files" +
                       std::to_string(folder % 100) + "\\page" + std::to_string(i) + ".html";
    // The leading character is a flag, '1' when i is a multiple of ten, followed by the
    // backslash-separated relative path.
    project.ScannedFiles.push_back((i % 10 == 0 ? "1" : "0") + path);
  }
}

void BM_ReclassifyByType(benchmark::State& run) {
  SilentUi ui;
  AppState state(ui);
  FillProject(state, static_cast<int>(run.range(0)));
  state.project.Indexing = IndexingType::AllWithoutFiles;
  bool wide = false;
  for (auto _ : run) {
    // The filter flips before use, so the first pass runs with "*.*" and each later pass
    // reclassifies against a different filter.
    state.project.TypeFilter = (wide = !wide) ? "*.*" : "*.htm;*.html;";
    ReclassifyByType(state);
  }
  // Setting N to the file count lets Complexity() fit the times against the corpus size.
  run.SetComplexityN(run.range(0));
}
BENCHMARK(BM_ReclassifyByType)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_MarkFolderTree(benchmark::State& run) {
  SilentUi ui;
  AppState state(ui);
  FillProject(state, static_cast<int>(run.range(0)));
  for (auto _ : run) MarkFolderTree(state);
  run.SetComplexityN(run.range(0));
}
BENCHMARK(BM_MarkFolderTree)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_NaturalSequenceNumbered(benchmark::State& run) {
  std::vector<std::string> names;
  for (int i = 1; i <= run.range(0); ++i) names.push_back("file" + std::to_string(i) + ".htm");
  // Plain string order puts "file10.htm" before "file2.htm", so Insert receives names out of
  // numeric order.
  std::sort(names.begin(), names.end());  // the listing's order
  for (auto _ : run) {
    // A fresh sequence each iteration keeps every pass timing the full 20,000 inserts.
    NaturalSequence sequence;
    for (const auto& name : names) sequence.Insert(name);
    benchmark::DoNotOptimize(sequence.Take());
  }
}
BENCHMARK(BM_NaturalSequenceNumbered)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix

BENCHMARK_MAIN();
