#pragma once

#include <string>
#include <string_view>

#include "app/AppState.h"

namespace veltrix {

// The masks each file-type check box adds to TypeFilter, in box order.
std::string_view TypeBoxMasks(TypeBox box);

// TypeFilter as the checked boxes give it ("*.*" when "All Types Files" is
// checked).
std::string TypeFilterFromBoxes(const TypeBoxes& boxes);

// True when `relativePath` matches `typeFilter`: its lower-cased extension
// with dot and ";" occurs in the filter, or the filter is "*.*" and the path
// has an extension. A path without extension never matches.
bool MatchesTypeFilter(std::string_view relativePath, std::string_view typeFilter);

// Makes `folder` (native, absolute, ending in the separator) the project
// folder and scans it, without the folder dialog.
void OpenFolder(AppState& state, const std::string& folder);

// Rescans ProjectFolder, leaving the index phase when an index is open.
void ReopenFolder(AppState& state);

// Recursive walk of `folder` under the folder-tree item `parent`.
void ScanFolder(AppState& state, const std::string& folder, TreeItem* parent);

// Recompute the state codes in memory after TypeFilter or the indexing
// type changed.
void ReclassifyByType(AppState& state);
void ReclassifyByIndexingType(AppState& state);

// Recomputes the folder-tree pictures from the state codes.
void MarkFolderTree(AppState& state);

// Enables "Create Indexing Project" exactly when some file has code "1".
void UpdateCreateCommand(AppState& state);

// "Opened Folder: <path>", shortening a path of more than 64 characters to
// "..\.." and its last 66 characters; `label` is the label text.
std::string StatusPathText(std::string_view label, std::string_view path);

}  // namespace veltrix
