#pragma once

#include <functional>
#include <string>
#include <vector>

namespace veltrix {

// The full path of program `name` found in the folders of PATH (an
// executable regular file); empty when there is none.
std::string FindProgram(const std::string& name);

// What running a program gave.
struct ProgramOutcome {
  bool Started = false;  // false: it could not be run at all (see Output)
  int ExitCode = -1;     // its exit status; -1 when it ended by a signal
  std::string Output;    // what it wrote to stdout and stderr, interleaved
};

// Runs `program` (a full path) with `arguments` in folder `workingFolder`,
// no shell in between (arguments are passed as they are), stdin empty, and
// waits for it, collecting its output. `whileWaiting`, when set, is called
// about ten times a second until the program ends (a window runs its events
// there).
ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder,
                          const std::function<void()>& whileWaiting = {});

}  // namespace veltrix
