#pragma once

#include <string>

#include "app/AppState.h"

// Opening a folder for the selection phase: the address bar, the folder
// tree, the file list, the option controls and the commands all follow.
namespace veltrix {

// Makes `folder` (native, absolute, ending in the separator) the project
// folder and scans it, without the folder dialog: the folder goes to the top
// of the address bar, the folder tree and ScannedFiles are filled, the file
// list shows the folder's files and the commands follow. A stopped scan
// leaves no folder tree and "Opened Folder: Folder is not selected".
void OpenFolder(AppState& state, const std::string& folder);

// "Select Folder To Index...": shows the folder dialog and opens the chosen
// folder; Cancel (or Busy) changes nothing and returns false.
bool OpenFolderWithDialog(AppState& state);

// Rescans ProjectFolder, leaving the index phase when an index is open.
void ReopenFolder(AppState& state);

}  // namespace veltrix
