#pragma once

#include <QIcon>
#include <QPixmap>

// The window's own pictures, compiled in from resources/ui.
namespace veltrix::ui {

// Toolbar picture `index` (0-15, in button order) with its normal, hot
// (under the mouse) and disabled looks, at 24 pixels and 48 for dense screens.
QIcon ToolbarIcon(int index);

// The program icon at every size drawn.
QIcon ProgramIcon();

// Folder-tree picture `index` (0-3) and file-list check state (0 clear, 1 ticked).
QPixmap FolderTreePicture(int index);
QPixmap CheckStatePicture(bool checked);

}  // namespace veltrix::ui
