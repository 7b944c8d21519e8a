#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "app/AppState.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace veltrix::views {

// The right column of the selection pane: "Select File Types To Index" (six
// check boxes and the Filter button), "Select Indexing Type" and "Output"
// (four radio buttons each). The boxes show the project's choices and the
// enabled states the core decides; a click, or Enter, goes to the core's
// handler for that group. Enter flips a check box, presses the Filter button,
// and chooses a radio button that is not on yet (on one that is on it does
// nothing).
class OptionGroups : public QWidget {
  Q_OBJECT

 public:
  explicit OptionGroups(veltrix::AppState& state, QWidget* parent = nullptr);

  // Re-reads the choices, enabled states and captions whose counters moved.
  void Refresh();

 signals:
  // A core call made here may have changed other aspects (the file list,
  // the folder tree, the commands): the window re-reads them.
  void coreChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr std::size_t kTypeBoxes = static_cast<std::size_t>(TypeBox::Count);

  void ApplyCaptions();
  void ApplyChoices();
  void TypeBoxClicked(TypeBox box);
  void FilterClicked();
  void IndexingClicked(IndexingType indexing);
  void OutputClicked(OutputKind output);
  void CoreCalled();

  veltrix::AppState& state_;
  QGroupBox* typesGroup_;
  QGroupBox* indexingGroup_;
  QGroupBox* outputGroup_;
  std::array<QCheckBox*, kTypeBoxes> typeBoxes_{};
  QPushButton* filterButton_;
  std::array<QRadioButton*, 4> indexingRadios_{};
  std::array<QRadioButton*, 4> outputRadios_{};
  std::uint64_t seenOptions_ = 0;
  std::uint64_t seenCaptions_ = 0;
  bool seenOnce_ = false;
};

}  // namespace veltrix::views
