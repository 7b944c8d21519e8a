#pragma once

#include <QString>
#include <vector>

class QDialog;
class QWidget;

// What the program's small dialogs share: the frame and the Tab ring.
namespace veltrix::ui {

// A fixed-size dialog window with the program's icon, `caption`, a close box
// and neither minimise nor maximise box.
void SetDialogFrame(QDialog& dialog, const QString& caption);

// The stop after (or before) `current` in `ring`, wrapping around and
// skipping stops that are hidden or disabled; the first usable stop when
// `current` is not in the ring.
QWidget* NextInRing(const std::vector<QWidget*>& ring, const QWidget* current, bool forward);

}  // namespace veltrix::ui
