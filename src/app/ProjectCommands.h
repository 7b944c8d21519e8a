#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/AppState.h"

// The File menu's project commands as the window calls them: load and save
// through the file dialogs, the recent-project items, dropped names, Stop
// Indexing and View Output File. Each bumps the revisions of what it changed.
namespace veltrix {

// The project files' dialog filter: description and pattern.
inline constexpr const char* ProjectFileFilter = "Veltrix Project Files|*.vtx";

// "Load Project...": the open dialog (the filter above, PathProjectFile as
// start folder); a picked file is loaded with LoadProject and PathProjectFile
// becomes its folder, whether the load worked or not. Cancel changes nothing.
// Returns whether a project was loaded.
bool LoadProjectCommand(AppState& state);

// "Save Project...": the save dialog (the filter above, PathProjectFile as
// start folder, the last component of ProjectFolder + ".vtx" as suggested
// name). After a pick PathProjectFile becomes the chosen file's folder and
// the project is written, replacing the file atomically; the file then
// becomes the newest recent project. A failed write shows "This file cannot
// be saved!" as an error and leaves an old file as it was. Returns whether
// the file was written.
bool SaveProjectCommand(AppState& state);

// A recent-project menu item (0 for PathFile1): loads that project; a load
// that works makes it the newest. Nothing for an empty item.
bool OpenRecentProject(AppState& state, std::size_t item);

// The four recent-project menu items and the separator after them.
struct RecentProjectMenu {
  std::array<std::string, 4> Captions;  // ShortenForMenu of each set entry
  std::array<bool, 4> Shown{};          // an item is shown while its entry is set
  bool SeparatorShown = false;          // with the first item
};
RecentProjectMenu RecentProjectMenuItems(const Settings& settings);

// Whether a dropped or named file counts as a project file: its extension
// (from the last dot of its last component, dot included, lower-cased;
// empty without a dot) occurs
// in ".vtx", so ".vtx", ".", ".v", ".vt" and no extension at all pass.
bool IsProjectFileName(std::string_view name);

// Names dropped on the window, separated by CR (a LF after it is also
// taken): the first that counts as a project file is loaded and added to the
// recent projects; the others are ignored. Whether a project was loaded.
bool LoadDroppedNames(AppState& state, std::string_view names);

// Stop Indexing and View Output File live in app/WindowCommands.h.

}  // namespace veltrix
