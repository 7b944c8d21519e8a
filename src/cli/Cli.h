#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace veltrix::cli {

// Which standard streams are terminals: questions are asked only when the
// input is one, a progress bar is drawn only when the error stream is one.
struct Terminals {
  bool Stdin = false;
  bool Stderr = false;
};
inline constexpr Terminals NoTerminal{};

// Runs veltrix-cli with `args` (without the program name); returns the exit
// code. Results go to `out`, messages to `err`. The first form asks the
// system which streams are terminals.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        Terminals terminals);

}  // namespace veltrix::cli
