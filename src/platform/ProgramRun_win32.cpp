#include "platform/ProgramRun.h"

namespace veltrix {

// The CHM compiler this runs is a Linux tool; on Windows nothing is looked
// for, so the run reports the compiler as not installed.
std::string FindProgram(const std::string& /*name*/) { return {}; }

ProgramOutcome RunProgram(const std::string& /*program*/,
                          const std::vector<std::string>& /*arguments*/,
                          const std::string& /*workingFolder*/,
                          const std::function<void()>& /*whileWaiting*/) {
  ProgramOutcome outcome;
  outcome.Output = "running programs is not supported on this system";
  return outcome;
}

}  // namespace veltrix
