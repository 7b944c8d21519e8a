#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// Main window position and size in pixels, as index.ini keeps them.
struct WindowGeometry {
  std::int64_t Top = 0;
  std::int64_t Left = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
};

// What LoadSettings does beyond Settings goes through these calls, so the
// main window can carry it out and tests can watch it. The defaults do
// nothing, except ApplyPriority, which sets the real process priority.
class SettingsWindowHooks {
 public:
  virtual ~SettingsWindowHooks() = default;

  // The project's AddressBar list has been filled; show none of its entries
  // as selected.
  virtual void AddressBarFilled() {}
  // PathFile1 ... PathFile4 have been read: rebuild the recent-project items.
  virtual void RecentProjectsRead() {}
  // Apply the Priority setting (0 idle, 1 normal, 2 high) to the process.
  virtual void ApplyPriority(std::int64_t priority);
  // Move and size the main window.
  virtual void PlaceWindow(const WindowGeometry&) {}
};

// Puts every field of `settings` to its default; PathProjectFile becomes
// the user's documents folder, PathFile1 ... PathFile4 empty.
void ResetSettings(Settings& settings);

// Applies a Priority setting to the process: 0 the idle class, 2 the high
// class; 1 the normal class unless the process already runs at normal.
void ApplyStoredPriority(std::int64_t priority);

// Reads index.ini (IndexIniPath(programFolder)) once at start-up.
// Returns false, changing nothing, when the file does not exist or cannot be
// read. Otherwise, in this order:
//  - `startupArgument` naming an existing folder becomes the project folder
//    (with a trailing separator) and joins the address bar list at the top
//    unless the list already holds it; else the project folder is empty;
//  - every setting is read by its key's rule (ReadSettingsFields);
//  - Dir1 ... Dir10 up to the first empty value: existing folders not yet in
//    the list (ASCII case-insensitive) are appended with a trailing
//    separator, at most ten entries in all; then AddressBarFilled();
//  - RecentProjectsRead(); ApplyPriority(Priority);
//  - a project folder that is missing or holds no entries becomes empty;
//  - PlaceWindow(Top, Left, Width, Height). Returns true.
bool LoadSettings(Settings& settings, Project& project, const std::string& programFolder,
                  const std::string& startupArgument, SettingsWindowHooks& hooks);

// Writes `settings` and the address bar list into index.ini at
// IndexIniPath(programFolder), creating the configuration folder when
// the file lives there. The window puts its current geometry into Top,
// Left, Width and Height first. Returns whether the file was written;
// callers report nothing either way (see SaveSettingsTo).
bool SaveSettings(const Settings& settings, const std::vector<std::string>& addressBar,
                  const std::string& programFolder);

// Writes the settings into the section "Parameters for Veltrix" of the INI
// file `path`: every persisted key in its order, replaced in place or added
// to the section; the address bar as Dir1 ... DirN (a trailing separator
// added where missing) and Dir(N+1) ... Dir10 removed; other sections, keys
// and lines kept, every line ending in CR LF. The file is replaced
// atomically; when the old file exists but cannot be read, or writing
// fails, the old file stays untouched and false is returned.
bool SaveSettingsTo(const std::string& path, const Settings& settings,
                    const std::vector<std::string>& addressBar);

}  // namespace veltrix
