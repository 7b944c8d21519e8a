// Loads a project file as the window and veltrix-cli generate do, for
// bench/million.sh: prints the seconds the load took and the entries loaded.
//   load_project FILE.vtx
#include <chrono>
#include <cstdio>

#include "app/AppState.h"
#include "projectfile/ProjectFileReader.h"

int main(int argc, char** argv) {
  using namespace veltrix;
  if (argc != 2) {
    std::fprintf(stderr, "usage: load_project FILE.vtx\n");
    return 2;
  }
  SilentUi ui;
  AppState state(ui);
  const auto start = std::chrono::steady_clock::now();
  const bool loaded =
      LoadProject(state.project, state.settings, state.controls, state.strings, ui, argv[1]);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("loaded %zu entries in %.3f s\n", state.project.Entries.size(), seconds);
  return loaded ? 0 : 1;
}
