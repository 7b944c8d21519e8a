#pragma once

#include <QToolBar>
#include <array>

#include "ui/CommandActions.h"

namespace veltrix::ui {

// The toolbar: 23 positions, sixteen buttons and seven separators, each
// button with its normal, hot and disabled picture and the tooltip of its
// command. Buttons are found by the object name of their action.
class MainToolBar : public QToolBar {
  Q_OBJECT

 public:
  MainToolBar(const CommandActions& actions, QWidget* parent = nullptr);

  // The button widget at toolbar position `position`; nullptr for a separator.
  QWidget* ButtonAt(int position) const;

 private:
  std::array<QWidget*, ToolbarPositions> buttons_{};
};

}  // namespace veltrix::ui
