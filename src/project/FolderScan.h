#pragma once

#include <string>
#include <string_view>

#include "app/AppState.h"
#include "project/Classification.h"
#include "project/FolderTree.h"

namespace veltrix {

// Makes `folder` (native, absolute, ending in the separator) the project
// folder and scans it, without the folder dialog: the folder goes to the top
// of the address bar, the folder tree and ScannedFiles are filled, the file
// list shows the folder's files and the commands follow. A stopped scan
// leaves no folder tree and "Opened Folder: Folder is not selected".
void OpenFolder(AppState& state, const std::string& folder);

// The index tree's items were replaced by a lone root: nothing is selected
// and no item command applies.
void ForgetIndexSelection(Project& project);

// "Select Folder To Index...": shows the folder dialog and opens the chosen
// folder; Cancel (or Busy) changes nothing and returns false.
bool OpenFolderWithDialog(AppState& state);

// Rescans ProjectFolder, leaving the index phase when an index is open.
void ReopenFolder(AppState& state);

// Recursive walk of `folder` under the folder-tree item `parent`: subfolders
// first (in natural order in the tree), then files, each file appended to
// ScannedFiles with its scan-time code. Events run after every 51 entries of
// a folder and at each folder's end; StopRequested ends the walk.
void ScanFolder(AppState& state, const std::string& folder, TreeItem* parent);

// "Opened Folder: <path>", shortening a path of more than 64 characters to
// "..\.." and its last 66 characters; `label` is the label text.
std::string StatusPathText(std::string_view label, std::string_view path);

}  // namespace veltrix
