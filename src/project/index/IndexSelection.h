#pragma once

#include <string>
#include <string_view>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "project/TreeItem.h"
#include "settings/Settings.h"

// The selected item of the index tree and what the view reports to the core:
// clicks, arrow keys, expansion. The item commands (Move Up, Down, Right,
// Left, Edit, Delete) follow the selection: their menu items, toolbar buttons
// and pop-up items are enabled together.
//
// Views re-read after each call: a call that changes the selection bumps
// Revisions.IndexSelection, one that changes item pictures or expansion
// Revisions.IndexTree, one that changes what commands allow
// Revisions.Commands.
namespace veltrix {

// Which item commands `item` allows (the selection table): none for the root
// but Edit, which is off while the output is the plain HHC file; Up and Down
// when a previous or next sibling exists; Right for a childless item; Left
// for an item with children, or any item below a folder; Edit and Delete
// always.
ItemCommandFlags SelectionCommandsFor(const Project& project, const TreeItem* item);

// The status text for `item`: "File Path:" alone for the root and folders
// (items with children); for a topic whose entry is found, "File Path:" and
// the file's full path when that file exists, else its relative path, with
// a path of more than 64 characters shortened to "..\.." and its last 66.
std::string SelectionStatusText(const Project& project, const InterfaceStrings& strings,
                                const TreeItem* item);

// Selects `item` (null clears the selection like ClearSelection): sets status
// panel 0, the item commands by SelectionCommandsFor and, for an item with
// children, its open or closed picture as it is expanded or not.
void UpdateSelection(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui, TreeItem* item);

// The mouse was released away from every item: nothing is selected, status
// panel 0 shows "File Path:" and the item commands are off.
void ClearSelection(Project& project, const InterfaceStrings& strings, Ui& ui);

// Forgets the selection and turns the item commands off without touching the
// status bar (after a rebuild, Undo or Redo).
void DisableItemCommands(Project& project);

// The Up and Down arrow keys: select the previous or next visible item (one
// whose ancestors are all expanded) with UpdateSelection. Without a
// selection, or at the first or last visible item, nothing changes.
void SelectPreviousVisible(Project& project, const Settings& settings,
                           const InterfaceStrings& strings, Ui& ui);
void SelectNextVisible(Project& project, const Settings& settings, const InterfaceStrings& strings,
                       Ui& ui);

// A double click on `item`: a folder (an item with children) takes the
// picture of the state it is about to enter, open when it is collapsed and
// closed when it is expanded. The view reports the expansion itself
// afterwards with SetItemExpanded.
void ItemDoubleClicked(Project& project, const Settings& settings, TreeItem* item);

// The view expanded or collapsed `item` (by its button, a key or a double
// click). Only the expansion is recorded; pictures follow the rules above.
void SetItemExpanded(Project& project, TreeItem* item, bool expanded);

// Expand All: ExpandFrom each folder directly under the root.
void ExpandAll(Project& project, const Settings& settings);
// Collapse All: every folder below the root is collapsed, deepest first, and
// shows its closed picture; the root stays expanded.
void CollapseAll(Project& project, const Settings& settings);

// The item reached by a display path: the root's text, then the texts of
// the items down to it, joined with backslashes; the first child of each
// text is taken. Null when none matches.
TreeItem* FindByDisplayPath(const Project& project, std::string_view displayPath);

// The display path of `item` (see FindByDisplayPath).
std::string DisplayPath(const TreeItem* item);

}  // namespace veltrix
