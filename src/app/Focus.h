#pragma once

#include "app/AppState.h"
#include "project/FocusCycle.h"

namespace veltrix {

// Which stops of the Tab cycle qualify in `state`: the address bar with an
// entry, the folder tree with a root, the file list with a row, the enabled
// index tree with its root, and each option control while enabled. Nothing
// qualifies while one of the program's dialogs is open.
FocusStopStates FocusStopsOf(const AppState& state);

// Tab or Shift+Tab in the window: the stop to focus (nothing: the focus
// stays), from FocusNextControl over FocusStopsOf. Landing on the file list
// without a current row makes the first row current.
std::optional<FocusStop> MoveFocus(AppState& state, std::optional<FocusStop> from,
                                   FocusDirection direction);

}  // namespace veltrix
