#pragma once

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

// The four move commands on the selected index item. Each works on the entry
// lists first (their order and title paths are the truth) and then brings
// the tree up to date. With nothing selected they do nothing. Each bumps the
// revisions of what it changed: IndexTree, IndexSelection, Commands.
namespace veltrix {

// Move Selection Up / Down: nothing for the root. Otherwise one history step
// is pushed, even when there is no sibling in that direction (which changes
// nothing else). The earlier of the item and that sibling moves to just after
// the later one, with all its entries when it is a folder (by picture); its
// item keeps its contents and look and the folder is expanded as after a
// rebuild (ExpandFrom). The moved item stays selected; UpdateSelection
// follows. A move whose entries cannot be found changes nothing in the lists.
void MoveSelectionUp(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui);
void MoveSelectionDown(Project& project, const Settings& settings, const InterfaceStrings& strings,
                       Ui& ui);

// Move Selection Right, on a topic by picture: one history step; a new folder
// named like the topic, with the ImageFolders set, takes the topic's place and
// receives it and every entry after it in the same folder. The tree is
// rebuilt and expanded and the topic selected again inside the new folder.
void MoveSelectionRight(Project& project, const Settings& settings, const InterfaceStrings& strings,
                        Ui& ui);

// Move Selection Left. On a folder by picture with children: dissolves it,
// its contents move up one level in place, and its parent is selected. On a
// topic by picture below a folder: it leaves the folder and lands just after
// the folder's entries, and is selected. Either way one history step, the
// unique-title rule applied to every title, a rebuild and ExpandFrom(root);
// the item commands are off when the item to select is not found. Otherwise
// (the root, a topic under the root, an emptied folder) nothing happens.
void MoveSelectionLeft(Project& project, const Settings& settings, const InterfaceStrings& strings,
                       Ui& ui);

}  // namespace veltrix
