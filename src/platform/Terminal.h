#pragma once

namespace veltrix {

// Whether the standard input and the standard error stream are a terminal
// (a console on Windows) rather than a file or a pipe.
bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

}  // namespace veltrix
