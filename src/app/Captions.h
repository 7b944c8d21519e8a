#pragma once

#include "app/AppState.h"

namespace veltrix {

// After the interface strings changed (start-up, a language chosen in the
// Options dialog): RootCaption and the index tree's root take string 001,
// then RelabelWindow.
void ApplyCaptions(AppState& state);

// After the interface strings were loaded again in the same language: the
// root keeps the caption it has (a person may have renamed it); status
// panel 0 shows AddressStatusText, panel 2 six blanks and "Processing", and
// Revisions.Captions moves so the window relabels every widget from
// CaptionTable().
void RelabelWindow(AppState& state);

}  // namespace veltrix
