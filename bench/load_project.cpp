// Loads a project file as veltrix-cli generate does (the lists alone, in a
// process whose heap is prepared as veltrix-cli's is) or, with --tree, as the
// window does (with its index tree), for bench/million.sh: prints the seconds
// the load took and the entries loaded.
//   load_project [--tree] FILE.vtx
#include <chrono>
#include <cstdio>
#include <string_view>

#include "app/AppState.h"
#include "platform/HeapTuning.h"
#include "projectfile/ProjectFileReader.h"

int main(int argc, char** argv) {
  using namespace veltrix;
  const bool tree = argc == 3 && std::string_view(argv[1]) == "--tree";
  if (argc != 2 && !tree) {
    std::fprintf(stderr, "usage: load_project [--tree] FILE.vtx\n");
    return 2;
  }
  if (!tree) PrepareHeapForOneRun();
  SilentUi ui;
  AppState state(ui);
  const auto start = std::chrono::steady_clock::now();
  const bool loaded =
      LoadProject(state.project, state.settings, state.controls, state.strings, ui, argv[argc - 1],
                  tree ? LoadedIndex::Tree : LoadedIndex::ListsOnly);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("loaded %zu entries in %.3f s\n", state.project.Entries.size(), seconds);
  return loaded ? 0 : 1;
}
