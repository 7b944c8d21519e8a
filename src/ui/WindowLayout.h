#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace veltrix::ui {

// The views the central area arranges.
struct WindowViews {
  QWidget* addressBar;
  QWidget* folderTree;
  QWidget* fileList;
  QWidget* optionGroups;
  QWidget* indexTree;
};

// The captioned frames the layout adds around the views.
struct WindowFrames {
  QLabel* addressLabel = nullptr;       // "Address:"
  QGroupBox* selectFiles = nullptr;     // folder tree over file list
  QGroupBox* customizeItems = nullptr;  // index tree
  QWidget* leftPane = nullptr;          // address strip, selection views, options
};

// The window's width at the design's proportions: the index tree beside the
// left pane as 258 pixels beside 500, for the left pane `frames` holds.
int ProportionalWindowWidth(const WindowFrames& frames);

// Builds the central area of the main window as the design arranges it at
// 96 dpi: on the left a pane of 500 pixels with the address strip on top,
// below it the folder tree over the file list beside the option column
// (247 pixels); on the right the index tree taking the rest. Layouts carry
// the arrangement across fonts and scales: the left pane keeps its width,
// the index tree and the file list take what the window grows by.
QWidget* BuildCentralArea(const WindowViews& views, WindowFrames& frames);

}  // namespace veltrix::ui
