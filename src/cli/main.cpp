#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "platform/HeapTuning.h"

int main(int argc, char** argv) {
  veltrix::PrepareHeapForOneRun();
  std::vector<std::string> args(argv + 1, argv + argc);
  return veltrix::cli::Run(args, std::cout, std::cerr);
}
