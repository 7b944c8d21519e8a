#pragma once

#include <QComboBox>
#include <cstdint>

#include "app/AppState.h"

namespace veltrix::views {

// The address bar: an editable drop-down list of the folders opened before,
// newest first. Enter, or picking an entry from the list, goes to the folder
// named in the field; Up and Down show the previous or next entry, wrapping
// around, without opening it. The list and the field's text are the core's;
// the program's own changes to them never open a folder.
class AddressBar : public QComboBox {
  Q_OBJECT

 public:
  explicit AddressBar(veltrix::AppState& state, QWidget* parent = nullptr);

  // Re-reads the list and the field when their counter moved.
  void Refresh();

 signals:
  // A core call made here may have changed other aspects (a folder opened):
  // the window re-reads them.
  void coreChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The field's text becomes the core's AddressText.
  void TakeTypedText();
  // Enter and Up/Down; false for any other key.
  bool HandleKey(QKeyEvent* event);
  void GoToTypedAddress();
  void Picked(int index);
  void CoreCalled();

  veltrix::AppState& state_;
  std::uint64_t seenAddressBar_ = 0;
  std::uint64_t seenCaptions_ = 0;
  bool seenOnce_ = false;
};

}  // namespace veltrix::views
