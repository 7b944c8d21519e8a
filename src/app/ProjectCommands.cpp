/*
 * Carries out the project-file commands: the open and save dialogs, the recent-project menu and
 * names dropped on the window. Every load goes through LoadAndNote, which calls LoadProject and
 * bumps the view revisions only when the load succeeds; a save bumps only the commands' revision.
 * settings.PathProjectFile serves as both the dialogs' start folder and the value each pick
 * updates, so the next dialog opens where the last one was used. Recent entries are read by index
 * from settings.PathFile, where an empty entry counts as unset.
 */
#include "app/ProjectCommands.h"

#include <algorithm>

#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectFileWriter.h"
#include "projectfile/RecentProjects.h"

namespace veltrix {

namespace {

// The folder part of a file path, ending in the separator; empty when the
// path names no folder.
std::string FolderOf(const std::string& path) {
  // Example with '/' as separator: "/data/p/a.vtx" gives "/data/p/".
  const std::size_t cut = path.rfind(NativeSeparator());
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Trailing separators are stripped before the last component is taken, so "/data/site/" and
// "/data/site" both give "site.vtx"; an empty folder gives ".vtx".
std::string SuggestedProjectName(const std::string& folder) {
  std::string_view name = folder;
  while (!name.empty() && name.back() == NativeSeparator()) name.remove_suffix(1);
  const std::size_t cut = name.rfind(NativeSeparator());
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  return std::string(name) + ".vtx";
}

FileDialogRequest ProjectDialog(const AppState& state, int caption) {
  FileDialogRequest request;
  // The caption is looked up in state.strings by the slot passed in.
  request.Caption = state.strings[caption];
  request.Filter = ProjectFileFilter;
  request.StartFolder = state.settings.PathProjectFile;
  request.DefaultExtension = "vtx";
  return request;
}

// A load changes nearly every aspect a view shows.
void LoadedProjectChanged(AppState& state) {
  ViewRevisions& revisions = state.project.Revisions;
  ++revisions.IndexTree;
  ++revisions.IndexSelection;
  ++revisions.FolderTree;
  ++revisions.FileList;
  ++revisions.AddressBar;
  ++revisions.Options;
  ++revisions.Commands;
}

bool LoadAndNote(AppState& state, const std::string& path) {
  // A failed load leaves every revision as it was.
  const bool loaded =
      LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, path);
  if (loaded) LoadedProjectChanged(state);
  return loaded;
}

}  // namespace

bool LoadProjectCommand(AppState& state) {
  const std::string picked = state.ui->ChooseOpenFile(ProjectDialog(state, Slot::LoadProject));
  // An empty pick returns before anything is touched, PathProjectFile included.
  if (picked.empty()) return false;
  const bool loaded = LoadAndNote(state, picked);
  // Set after the load and regardless of its result.
  state.settings.PathProjectFile = FolderOf(picked);
  return loaded;
}

bool SaveProjectCommand(AppState& state) {
  FileDialogRequest request = ProjectDialog(state, Slot::SaveProject);
  request.SuggestedName = SuggestedProjectName(state.project.ProjectFolder);
  const std::string chosen = state.ui->ChooseSaveFile(request);
  if (chosen.empty()) return false;
  // Updated before the write, so even a failed save remembers the chosen folder.
  state.settings.PathProjectFile = FolderOf(chosen);
  // On failure the recent list and the revisions stay unchanged.
  if (!SaveProjectFile(state.project, chosen)) {
    state.ui->ShowMessage(state.strings[Slot::FileCannotBeSaved], MessageIcon::Error);
    return false;
  }
  AddRecentProject(state.settings, chosen);
  ++state.project.Revisions.Commands;
  return true;
}

bool OpenRecentProject(AppState& state, std::size_t item) {
  // An index past the list is refused rather than read.
  if (item >= state.settings.PathFile.size()) return false;
  // A copy: loading reorders the list the path came from.
  const std::string path = state.settings.PathFile[item];
  if (path.empty()) return false;
  return LoadAndNote(state, path);
}

RecentProjectMenu RecentProjectMenuItems(const Settings& settings) {
  RecentProjectMenu menu;
  for (std::size_t i = 0; i < settings.PathFile.size(); ++i) {
    // An empty entry leaves its caption empty and Shown false, so a gap hides only that item.
    if (settings.PathFile[i].empty()) continue;
    menu.Captions[i] = ShortenForMenu(settings.PathFile[i]);
    menu.Shown[i] = true;
  }
  // The separator follows item 0 alone: with PathFile1 empty and PathFile2 set, the separator
  // stays hidden.
  menu.SeparatorShown = menu.Shown[0];
  return menu;
}

bool IsProjectFileName(std::string_view name) {
  // A dot in a folder's name is no extension of the file.
  const auto separator = std::find_if(name.rbegin(), name.rend(), IsNativeSeparator);
  // The distance equals the last separator's index plus one, so everything through it is removed;
  // with no separator the distance is 0 and the name stays whole.
  name.remove_prefix(static_cast<std::size_t>(name.rend() - separator));
  const std::size_t dot = name.rfind('.');
  const std::string extension =
      dot == std::string_view::npos ? std::string() : ToLowerAscii(name.substr(dot));
  // A substring test, not equality: ".vt" passes, while ".vtxx" and ".txt" fail.
  return std::string_view(".vtx").find(extension) != std::string_view::npos;
}

bool LoadDroppedNames(AppState& state, std::string_view names) {
  while (!names.empty()) {
    const std::size_t cut = names.find('\r');
    std::string_view name = names.substr(0, cut);
    // Example: "a.txt\r\nb.vtx" yields "a.txt", and the rest "\nb.vtx" loses its LF on the next
    // line, leaving "b.vtx".
    names = cut == std::string_view::npos ? std::string_view() : names.substr(cut + 1);
    if (!names.empty() && names.front() == '\n') names.remove_prefix(1);
    if (name.empty() || !IsProjectFileName(name)) continue;
    // The first passing name ends the loop whether or not its load works; later names are never
    // tried.
    return LoadAndNote(state, std::string(name));
  }
  return false;
}

}  // namespace veltrix
