#include <ostream>

#include "cli/CliContext.h"

namespace veltrix::cli {

int RunCreate(CliContext& context) {
  context.err << "veltrix-cli: this command is being built\n";
  return ExitError;
}

}  // namespace veltrix::cli
