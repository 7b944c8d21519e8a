#pragma once

#include <cstddef>
#include <string>

#include "app/AppState.h"

// What the folder tree and the file list do on clicks, keys and their
// commands. Every operation does nothing while Busy.
namespace veltrix {

// A click on a folder item's picture or label, or Enter in the folder tree:
// the shown-folder pictures become other-folder pictures, the file list is
// filled for the item's folder, status panel 0 names it, and the item shows
// as the shown folder (picture 2 when it holds a selected file, else 0).
void ShowFolder(AppState& state, TreeItem* item);

// A press of the mouse button in the folder tree: Open, Rename and Delete
// File go off until the file list is used again.
void FolderTreePressed(AppState& state);

// Flips the file of `row` between "0" and "1" (a file with "2" stays and
// shows no check), then updates the create command, switches the indexing
// type to "Index Only Selected Files" when another was chosen (forgetting
// the last clicked row) and marks the folder tree.
void ToggleFileSelection(AppState& state, std::size_t row);

enum class RowClick { Label, CheckBox, DoubleClick };

// A click on `row`: it becomes the current and last clicked row and the file
// commands are armed; on its check box it is toggled, a double click
// elsewhere opens its file.
void ClickFileRow(AppState& state, std::size_t row, RowClick click);

// Enter in the file list: toggles the current row unless its file has "2".
void FileListEnter(AppState& state);

// Up (-1) or Down (+1) in the file list, stopping at the first and last row.
void FileListStep(AppState& state, int step);

// Open File: opens the current row's file with its default program; "File
// with filename "$" cannot be loaded!" (error) when the shell fails. Nothing
// when the file is gone.
void OpenSelectedFile(AppState& state);

enum class RenameOutcome {
  Renamed,      // the file and its ScannedFiles element carry the new name
  RowOnly,      // the file was already gone: only the row shows the new name
  Unchanged,    // the same name, or an empty one (the edit is dropped)
  InvalidName,  // a separator, "." or ".."; a message was shown
  NameExists,   // another file has that name; a message was shown
  Failed,       // the shell refused; a message was shown
};

// The end of an in-place edit of `row`'s name with `newName`. Only a
// rename that succeeded changes the file and ScannedFiles (its code kept).
RenameOutcome RenameFileRow(AppState& state, std::size_t row, const std::string& newName);

// Delete File: asks whether to send the current row's file to the trash
// (warning, Yes/No); on Yes trashes it and rescans the project folder, the
// file list then showing ProjectFolder. "This file cannot be deleted!"
// (error) when the file is gone or the shell fails. True when it was trashed.
bool DeleteSelectedFile(AppState& state);

}  // namespace veltrix
