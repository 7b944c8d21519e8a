#pragma once

class QEvent;
class QObject;

namespace veltrix::views {

// Enter (or Return) on a button acts as a click does: a check box flips, a
// push button presses, a radio button that is off comes on; on a radio
// button that is on it does nothing. For an event filter: true when `event`
// was such a key press on an enabled button of `watched` and has been
// handled; other events and widgets are left alone.
bool ClickOnEnter(QObject* watched, QEvent* event);

}  // namespace veltrix::views
