#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"
#include "cli/CliUi.h"

namespace veltrix::cli {

// What a command handler gets: the parsed options, the streams and the Ui.
struct CliContext {
  const CliOptions& options;
  std::ostream& out;
  std::ostream& err;
  CliUi& ui;
};

// The command handlers, one file each.
int RunScan(CliContext& context);
int RunCreate(CliContext& context);
int RunGenerate(CliContext& context);
int RunCheck(CliContext& context);
int RunClearLinks(CliContext& context);
int RunSettings(CliContext& context);

}  // namespace veltrix::cli
