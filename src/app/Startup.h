#pragma once

#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/SettingsStore.h"

// The program's start and end as routines of the application state.
namespace veltrix {

// CommandLineArgument from the arguments after the program name: empty for
// none; one argument without its surrounding double quotes; several each
// followed by CR.
std::string CollectCommandLine(const std::vector<std::string>& arguments);

// What start-up asks of the window beyond the settings hooks.
class StartupHooks : public SettingsWindowHooks {
 public:
  // The Tip of the Day, offered when ShowTips is on.
  virtual void ShowTipOfTheDay() {}
  // The window is shown and its height set from the settings.
  virtual void ShowWindow(std::int64_t /*height*/) {}
};

// Start-up with `argument` (CollectCommandLine's text); ProgramFolder is
// set first when it is empty. In order: the flags cleared; an argument that
// is not a folder with entries marks ArgumentIsProjectFile, a folder gets its
// trailing separator and becomes ProjectFolder; the options at their start
// (HTML, "Index Only Selected Files", "As Single HTML File"); the settings
// reset, the languages scanned, index.ini read, the language applied with
// every caption; the lone disabled root; the window shown; the processing
// indicator and panel 2; the argument opened (the first project file among
// its names, or the folder); the commands derived and pending events run, so
// the window shows the opened folder; then the Tip of the Day.
void StartUp(AppState& state, const std::string& argument, StartupHooks& hooks);

enum class CloseOutcome {
  Closed,         // lists freed and settings saved; the window may close
  Deferred,       // an operation runs: stop requested, CloseRequested set
  AlreadyClosed,  // the handler ran before
};

// The close handler, whatever asked for the close. While Busy nothing is
// freed: a running scan or index building is asked to stop and the window
// closes when the operation has returned (CloseRequested). Otherwise the
// project's lists are freed, the settings saved (no question, no message
// either way) and the language lists freed; it runs at most once.
CloseOutcome CloseMainWindow(AppState& state);

}  // namespace veltrix
