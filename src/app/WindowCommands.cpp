#include "app/WindowCommands.h"

#include "app/CommandRefresh.h"
#include "platform/Files.h"
#include "project/Text.h"
#include "project/index/TitlePath.h"
#include "projectfile/ProjectFileReader.h"

namespace veltrix {

void RequestStop(AppState& state) { state.project.StopRequested = true; }

void StopIndexing(AppState& state) {
  state.GenerationStopRequested = true;
  RefreshCommands(state);
}

void ViewOutputFile(AppState& state) {
  if (!state.OutputFile.empty() && FileExists(state.OutputFile)) {
    state.ui->OpenOutput(state.OutputFile);
  }
}

void OpenSelectedEntryPage(AppState& state) {
  const Project& project = state.project;
  const TreeItem* item = project.Index.Selected;
  if (state.Busy || item == nullptr || item->Parent == nullptr || item->HasChildren() ||
      item->Picture < 8 || item->Picture > 42) {
    return;
  }
  const std::string title = ItemTitlePath(item, false);
  const EntryLists& entries = project.Entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries.EntryTitles[i] != title) continue;
    const std::string& stored = entries.EntryPaths[i];
    const std::string inProject = NativePath(project.ProjectFolder, stored);
    if (FileExists(inProject)) {
      state.shell->OpenWithDefaultProgram(inProject);
    } else if (FileExists(stored)) {
      state.shell->OpenWithDefaultProgram(stored);
    }
    return;
  }
}

void OpenHomePage(AppState& state, const std::string& address) {
  if (!address.empty()) state.shell->OpenWithDefaultProgram(address);
}

bool CountsAsProjectFile(const std::string& name) {
  const std::size_t nameStart = name.find_last_of("/\\") + 1;  // npos + 1 == 0
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return true;
  return std::string_view(".vtx").find(ToLowerAscii(std::string_view(name).substr(dot))) !=
         std::string_view::npos;
}

bool LoadFirstProjectFile(AppState& state, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (name.empty() || !CountsAsProjectFile(name)) continue;
    const bool loaded = LoadProject(state, name);
    RefreshCommands(state);
    return loaded;
  }
  return false;
}

std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

void DropFiles(AppState& state, const std::vector<std::string>& names) {
  if (state.Busy || state.ModalDialogOpen) return;
  LoadFirstProjectFile(state, names);
}

}  // namespace veltrix
