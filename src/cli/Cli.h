#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace veltrix::cli {

// Runs veltrix-cli with `args` (without the program name); returns the exit
// code. Results go to `out`, messages to `err`. `stdinIsTerminal` and
// `stderrIsTerminal` decide whether questions are asked and whether a
// progress bar is drawn; `executablePath` locates the program folder.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        bool stdinIsTerminal, bool stderrIsTerminal);

}  // namespace veltrix::cli
