#pragma once

#include "app/AppState.h"

// What the address bar does beyond PushAddress. Nothing acts while Busy.
namespace veltrix {

// Enter in the address bar, or an entry picked from its list, while
// AddressBarArmed: opens the folder AddressText names (made absolute) through
// ReopenFolder. A missing or empty folder shows "Folder "$" does not exist!"
// (no icon), then, when the list has more than one entry, drops every entry
// naming a missing or empty folder; when the text was a later entry of the
// list, the entry before it is shown and reopened, otherwise the first entry
// is shown again and nothing opens. The program's own folder opens nothing.
void GoToAddress(AppState& state);

// Up (-1) or Down (+1): the previous or next entry is shown, wrapping at
// both ends, without opening it. A text not in the list steps to the first
// entry (Down) or the last (Up).
void StepAddress(AppState& state, int step);

// The Options dialog's "Clear": keeps only the first entry.
void ClearAddressHistory(AppState& state);

}  // namespace veltrix
