/*
 * Implements the address bar over the core's AppState. Refresh copies the core's folder list,
 * field text and accessible name into the combo box, and each copy is made only when its revision
 * counter has changed since the last call. Enter, picking a row, and Up/Down each write to the
 * core, call the core's address functions and then CoreCalled. CoreCalled refreshes the bar and
 * emits coreChanged.
 */
#include "ui/views/AddressBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/AddressBarCommands.h"
#include "i18n/CaptionTable.h"
#include "ui/views/Accessibility.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {

AddressBar::AddressBar(veltrix::AppState& state, QWidget* parent)
    : QComboBox(parent), state_(state) {
  setObjectName(QStringLiteral("addressBar"));
  setEditable(true);
  // Typed text is never added to the list; the list's contents come only from the core.
  setInsertPolicy(QComboBox::NoInsert);
  setMaxCount(10);
  // Enter and the arrows are this bar's own (see eventFilter); the combo box
  // would otherwise pick entries for them, and picking opens folders.
  setCompleter(nullptr);
  InstallAccessibleInterfaces();
  // Keys typed into the field reach the line edit first, so the filter is installed there.
  lineEdit()->installEventFilter(this);
  connect(this, &QComboBox::activated, this, &AddressBar::Picked);
  Refresh();
}

void AddressBar::Refresh() {
  const ViewRevisions& revisions = state_.project.Revisions;
  // The first call always sets the name; later calls set it only when the captions revision has
  // moved.
  if (!seenOnce_ || revisions.Captions != seenCaptions_) {
    setAccessibleName(AccessibleNameOf(CaptionId::AddressBarName, state_.strings));
    lineEdit()->setAccessibleName(accessibleName());
  }
  if (!seenOnce_ || revisions.AddressBar != seenAddressBar_) {
    // The blocker keeps clear, addItem and setEditText from emitting signals while the bar is
    // refilled.
    const QSignalBlocker quiet(this);
    clear();
    for (const std::string& folder : state_.project.AddressBar) addItem(ToDisplay(folder));
    setEditText(ToDisplay(state_.project.AddressText));
  }
  // Both counters are stored on every call, so an unchanged revision skips its part next time.
  seenCaptions_ = revisions.Captions;
  seenAddressBar_ = revisions.AddressBar;
  seenOnce_ = true;
}

void AddressBar::TakeTypedText() {
  std::string& text = state_.project.AddressText;
  // FromDisplay is given both the core's current text and the field's text.
  text = FromDisplay(text, currentText());
}

void AddressBar::GoToTypedAddress() {
  TakeTypedText();
  veltrix::GoToAddress(state_);
  CoreCalled();
}

void AddressBar::Picked(int index) {
  const auto& list = state_.project.AddressBar;
  // An index outside the core's list is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  // The core's own entry is used, not the displayed text.
  state_.project.AddressText = list[static_cast<std::size_t>(index)];
  veltrix::GoToAddress(state_);
  CoreCalled();
}

void AddressBar::CoreCalled() {
  // Refreshing first means the bar already shows the core's new state when the window reacts to
  // coreChanged.
  Refresh();
  emit coreChanged();
}

bool AddressBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::KeyPress &&
      HandleKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

void AddressBar::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) QComboBox::keyPressEvent(event);
}

bool AddressBar::HandleKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      GoToTypedAddress();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Alt+Up and Alt+Down return false, so the base class opens the list.
      if (event->modifiers() & Qt::AltModifier) return false;  // opens the list
      // The field's text goes to the core first, so StepAddress starts from what is typed.
      TakeTypedText();
      // Up steps by -1, Down by +1.
      veltrix::StepAddress(state_, event->key() == Qt::Key_Up ? -1 : 1);
      CoreCalled();
      return true;
    default:
      return false;
  }
}

void AddressBar::wheelEvent(QWheelEvent* event) {
  // Turning the wheel over the bar would pick entries, and picking opens folders.
  event->ignore();
}

}  // namespace veltrix::views
