/*
 * Carries out main-window commands on the shared AppState. Stop commands only set flags that the
 * running work reads. Viewing the output and opening the home page go through the state's ui and
 * shell. File names from drops and other sources reach LoadDroppedNames as one CR-joined text.
 * Commands that change what may run call RefreshCommands afterwards.
 */
#include "app/WindowCommands.h"

#include "app/CommandRefresh.h"
#include "app/ProjectCommands.h"
#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "project/index/TitlePath.h"
#include "projectfile/ProjectFileReader.h"

namespace veltrix {

// Sets the project's stop flag, which is separate from the generation flag that StopIndexing sets.
void RequestStop(AppState& state) { state.project.StopRequested = true; }

void StopIndexing(AppState& state) {
  state.GenerationStopRequested = true;
  RefreshCommands(state);
}

void ViewOutputFile(AppState& state) {
  if (state.OutputFile.empty() || !FileExists(state.OutputFile)) return;
  if (!state.ui->OpenOutput(state.OutputFile)) {
    state.ui->ShowMessage(InsertName(state.strings[Slot::FileCannotBeLoaded], state.OutputFile),
                          MessageIcon::Error);
  }
}

void OpenHomePage(AppState& state, const std::string& address) {
  if (!address.empty()) state.shell->OpenWithDefaultProgram(address);
}

bool CountsAsProjectFile(const std::string& name) { return IsProjectFileName(name); }

bool LoadFirstProjectFile(AppState& state, const std::vector<std::string>& names) {
  // One loader for drops, the command line and the menu: the recent-project
  // list learns of every project that loads.
  std::string joined;
  // Each name gets a trailing CR, the form SplitNames reads back; an empty list gives an empty
  // text.
  for (const std::string& name : names) joined += name + '\r';
  const bool loaded = LoadDroppedNames(state, joined);
  RefreshCommands(state);
  return loaded;
}

std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    // Back-to-back CRs give empty names, while a final CR gives none: "a\r\rb\r" becomes "a", ""
    // and "b".
    names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

void DropFiles(AppState& state, const std::vector<std::string>& names) {
  // Drops are also ignored while a modal dialog is open.
  if (state.Busy || state.ModalDialogOpen) return;
  LoadFirstProjectFile(state, names);
}

}  // namespace veltrix
