// bench_floor: the baselines of bench/*.sh.
//   bench_floor list [-s] DIR   print every file below DIR (-s: sorted per folder)
//   bench_floor titles DIR      read every page once and find its title
//   bench_floor rewrite [--fsync|--batch] COPY
//                               replace every page atomically by its own bytes (changes COPY):
//                               not synced, each page fsynced, or synced by batches
#include <cstdio>
#include <string>
#include <vector>

#include "Floor.h"

int main(int argc, char** argv) {
  using namespace veltrix::bench;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "list" && args[1] == "-s") return ListTree(args[2], true);
  if (args.size() == 2 && args[0] == "list") return ListTree(args[1], false);
  if (args.size() == 2 && args[0] == "titles") return ReadTitles(args[1]);
  if (args.size() == 2 && args[0] == "rewrite") return RewritePages(args[1], RewriteSync::None);
  if (args.size() == 3 && args[0] == "rewrite" && args[1] == "--fsync")
    return RewritePages(args[2], RewriteSync::EachPage);
  if (args.size() == 3 && args[0] == "rewrite" && args[1] == "--batch")
    return RewritePages(args[2], RewriteSync::Batch);
  std::fprintf(stderr,
               "usage: bench_floor list [-s] DIR | titles DIR | rewrite [--fsync|--batch] COPY\n");
  return 2;
}
