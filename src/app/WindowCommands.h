#pragma once

#include <string>
#include <vector>

#include "app/AppState.h"

// Commands of the main window that belong to no other area.
namespace veltrix {

// Escape: asks a running folder scan or index building to stop.
void RequestStop(AppState& state);

// "Stop Indexing": asks the running generation to stop (it confirms with
// the person); Start Indexing comes back on and Stop Indexing goes off.
void StopIndexing(AppState& state);

// "View Output File": shows OutputFile in the browser when it exists; "File
// with filename \"$\" cannot be loaded!" (error) when no browser opens.
void ViewOutputFile(AppState& state);

// The Help menu's home page item: opens `address` (a build setting) in the
// default program.
void OpenHomePage(AppState& state, const std::string& address);

// A name counts as a project file by IsProjectFileName (app/ProjectCommands.h).
bool CountsAsProjectFile(const std::string& name);

// The project-file loader for several names (a drop, the command line's
// CR-joined names): loads the first name that counts as a project file and
// ignores the others; a project that loads becomes the newest recent
// project. False when none counts or the load failed.
bool LoadFirstProjectFile(AppState& state, const std::vector<std::string>& names);

// Names joined with CR after each (the command line's form) split again;
// a text without CR is one name.
std::vector<std::string> SplitNames(const std::string& text);

// Files dropped on the window; ignored while Busy.
void DropFiles(AppState& state, const std::vector<std::string>& names);

}  // namespace veltrix
