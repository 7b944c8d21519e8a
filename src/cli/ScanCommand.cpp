#include <ostream>

#include "cli/CliContext.h"
#include "cli/Prepare.h"

namespace veltrix::cli {

// Prints ScannedFiles, one element (state code and relative path) per line.
int RunScan(CliContext& context) {
  AppState state(context.ui);
  if (const int code = PrepareState(context, state); code != ExitDone) return code;
  if (const int code = OpenFolderArgument(context, state); code != ExitDone) return code;
  std::string text;
  for (const std::string& element : state.project.ScannedFiles) {
    text += element;
    text += '\n';
  }
  context.out << text << std::flush;
  return ExitDone;
}

}  // namespace veltrix::cli
