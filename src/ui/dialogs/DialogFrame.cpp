/*
 * Shared helpers for the small dialogs: one call gives each its common modal frame, and NextInRing
 * gives each focusNextPrevChild its Tab ring.
 */
#include "ui/dialogs/DialogFrame.h"

#include <QDialog>
#include <algorithm>

#include "ui/Pictures.h"

namespace veltrix::ui {

void SetDialogFrame(QDialog& dialog, const QString& caption) {
  dialog.setWindowTitle(caption);
  dialog.setWindowIcon(ProgramIcon());
  // setWindowFlags replaces every flag, so a dialog that wants a different frame must change flags
  // after this call.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog.setModal(true);
  dialog.setSizeGripEnabled(false);
}

QWidget* NextInRing(const std::vector<QWidget*>& ring, const QWidget* current, bool forward) {
  const auto usable = [](const QWidget* stop) {
    return stop->isVisibleTo(stop->window()) && stop->isEnabled();
  };
  const auto n = static_cast<std::ptrdiff_t>(ring.size());
  const auto found = std::find(ring.begin(), ring.end(), current);
  // Starting at -1 forward or 0 backward makes the first step land on the first or the last stop.
  std::ptrdiff_t at = found == ring.end() ? (forward ? -1 : 0) : found - ring.begin();
  for (std::ptrdiff_t step = 0; step < n; ++step) {
    at = forward ? (at + 1) % n : (at - 1 + n) % n;
    if (usable(ring[at])) return ring[at];
  }
  // When no stop is usable, focus stays where it was, or goes to the first stop.
  return found == ring.end() ? ring.front() : *found;
}

}  // namespace veltrix::ui
