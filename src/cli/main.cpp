#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "platform/HeapTuning.h"

int main(int argc, char** argv) {
  veltrix::PrepareHeapForOneRun();
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    return veltrix::cli::Run(args, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    // Whatever was being written stays as it was (writes are atomic); say so
    // instead of aborting with a core dump.
    std::cerr << "veltrix-cli: out of memory; the run was abandoned\n";
    return 1;
  }
}
