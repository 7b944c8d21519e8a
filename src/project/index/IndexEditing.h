#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

// Editing commands on the index besides the moves: delete, flatten, the
// sibling-name test of the item editor and opening an entry's file. Like the
// moves they change the entry lists first, bring the tree up to date and bump
// the revisions of what they changed.
namespace veltrix {

// Delete Selected Item: nothing for the root or without a selection.
// Otherwise one history step; a folder (by picture) loses all its entries
// and its item with everything inside; a topic loses its entry and item when
// the entry is found. The next sibling, else the previous one, else the
// parent is selected. The tree is not rebuilt: a folder left without
// children stays until the next rebuild.
void DeleteSelectedItem(Project& project, const Settings& settings, const InterfaceStrings& strings,
                        Ui& ui);

// Transform To Simple List: one history step; every title becomes its last
// part, made unique against the titles before it; the tree is rebuilt with
// every entry a topic under the root, in the same order, and expanded.
void TransformToSimpleList(Project& project, const Settings& settings);

// True when a child of the selected item's parent (the item itself included)
// of the same kind by children (folders among folders, topics among topics)
// has exactly the text `name`. The root has no siblings but itself.
bool NameTakenAmongSiblings(const Project& project, std::string_view name);

// Opens a file with its default program; false when it cannot be opened.
using FileOpener = std::function<bool(const std::string& path)>;

// F9: for a selected topic (no children, picture 8 to 42) whose entry is
// found and whose file exists below ProjectFolder, opens that file with
// `open`; a failure shows "File with filename "$" cannot be loaded!" with
// the path, as an error. A missing file does nothing.
void OpenSelectedEntryFile(const Project& project, const InterfaceStrings& strings, Ui& ui,
                           const FileOpener& open);
// The same with the platform's default program.
void OpenSelectedEntryFile(const Project& project, const InterfaceStrings& strings, Ui& ui);

}  // namespace veltrix
