#pragma once

#include <string>
#include <vector>

namespace veltrix::ui {

// The command line as start-up takes it: empty without arguments; one
// argument with its surrounding double quotes removed; several, each
// followed by a carriage return.
std::string CollectCommandLine(const std::vector<std::string>& arguments);

// The desktop program: builds the main window, runs the start-up sequence
// with the command line, then the event loop until the window closes.
// Returns the process exit code (0).
int RunProgram(int argc, char** argv);

}  // namespace veltrix::ui
