#pragma once

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// "Create Indexing Project": turns the files whose state code is "1" into
// index entries and enters the index phase, the option controls disabled.
// The caller keeps Busy set while it runs.
//
// The selected paths are put in natural order (page2 before page10 in the
// same folder, scan order otherwise). Each entry gets its relative path, its
// title (the path itself, or with UseName off and a page by PageMask its
// page title), folder digits from ImageFolders, a "-1", "-2", ... suffix
// when the title is taken already, and picture ImageTopics + 8.
//
// Events run every 21 files of the ordering pass; StopRequested found set
// there discards the project (lists emptied, IndexExists and StopRequested
// off, indexing type back to OnlySelected, HTML box checked) and leaves
// ScannedFiles and the views alone.
// With no file selected it shows string 53 with the error icon and changes
// nothing else.
void CreateIndexingProject(Project& project, const Settings& settings,
                           const InterfaceStrings& strings, Ui& ui, ControlStates& controls);

// The part of CreateIndexingProject that makes the entry lists, for a caller
// that only saves them (veltrix-cli create): the same lists, stop handling
// and message, but the index phase is not entered (no index tree is built,
// the selection views and option controls stay), so a large index costs
// only its lists. True when the lists were made.
bool CreateIndexEntries(Project& project, const Settings& settings, const InterfaceStrings& strings,
                        Ui& ui);

}  // namespace veltrix
