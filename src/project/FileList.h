#pragma once

#include <string>
#include <string_view>

#include "platform/ShellServices.h"
#include "project/Project.h"

// The file list of the selection phase as data: which files of a folder it
// shows, in which order, with which marks.
namespace veltrix {

// Rebuilds project.Files for `folder` (native, ending in the separator) and
// makes it CurrentFolder: one row per ScannedFiles element whose file lies
// directly in that folder and exists there, in natural order; checked for
// code "1", silver for code "2". No row is current and none was last
// clicked. The shell is asked for a type name and icon once per extension.
// Folders are compared exactly: on a case-sensitive file system "Docs" and
// "docs" are two folders.
void FillFileList(Project& project, ShellServices& shell, const std::string& folder);

// The native folder path of a folder-tree item: ProjectFolder for the root,
// else ProjectFolder + the texts from below the root down to the item, each
// ended with the separator.
std::string FolderItemPath(const Project& project, const TreeItem* item);

// The path below ProjectFolder (backslash-separated) of file `name` in
// CurrentFolder.
std::string RelativePathInCurrentFolder(const Project& project, std::string_view name);

// The ScannedFiles element for the relative path, or nullptr.
std::string* FindScannedFile(Project& project, std::string_view relativePath);

// Moves the current row by `step` rows, stopping at the first and the last;
// from no current row a step lands on the first row. False when the list is
// empty.
bool MoveCurrentRow(FileList& list, int step);

// The checked mark of every row set again from ScannedFiles.
void RefreshChecks(Project& project);

}  // namespace veltrix
