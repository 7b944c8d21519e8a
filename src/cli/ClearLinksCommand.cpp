#include <ostream>

#include "app/AppState.h"
#include "cli/CliContext.h"
#include "cli/Prepare.h"
#include "generate/LinkClearing.h"
#include "i18n/InterfaceStrings.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderPath.h"

namespace veltrix::cli {

int RunClearLinks(CliContext& context) {
  AppState state(context.ui);
  const std::string folder = NormalisedFolder(context.options.argument);
  if (!DirectoryExists(folder)) {
    context.ui.ShowMessage(InsertName(state.strings[Slot::FolderDoesNotExist], folder),
                           MessageIcon::Error);
    return ExitError;
  }
  const bool stopRequested = false;  // the command line has no Stop button
  const std::int64_t changed =
      ClearPreviouslyAddedLinks(context.ui, state.strings, folder, stopRequested);
  context.out << changed << '\n';
  // Pages that could not be read or written were named on stderr.
  return context.ui.ReportedError() ? ExitError : ExitDone;
}

}  // namespace veltrix::cli
