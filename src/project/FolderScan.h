#pragma once

#include <string>
#include <string_view>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Classification.h"
#include "project/FolderTree.h"
#include "project/Project.h"

namespace veltrix {

// The index tree's items were replaced by a lone root: nothing is selected
// and no item command applies.
void ForgetIndexSelection(Project& project);

// Recursive walk of `folder` under the folder-tree item `parent`: subfolders
// first (in natural order in the tree), then files, each file appended to
// ScannedFiles with its scan-time code. Events run after every 51 entries of
// a folder and at each folder's end; StopRequested ends the walk. Names that
// hold a backslash, a line feed or a carriage return (they would break the
// relative path, the project file's lines and the links) are left out, with
// their folders' contents; a walk that was not stopped names them all in one
// warning. The temporary files of our atomic writes (IsTemporaryFileName),
// whether a writer holds them or a killed run left them, are never listed.
void ScanFolder(Project& project, const InterfaceStrings& strings, Ui& ui,
                const std::string& folder, TreeItem* parent);

// "Opened Folder: <path>", shortening a path of more than 64 characters to
// "..\.." and its last 66 characters; `label` is the label text.
std::string StatusPathText(std::string_view label, std::string_view path);

}  // namespace veltrix
