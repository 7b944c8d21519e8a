#pragma once

namespace veltrix::ui {

// The desktop program: builds the main window, runs the start-up sequence
// with the command line, then the event loop until the window closes.
// Returns the process exit code: 0, or 1 when an exception stopped it.
int RunProgram(int argc, char** argv);

}  // namespace veltrix::ui
