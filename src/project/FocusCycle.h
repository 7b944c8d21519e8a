#pragma once

#include <array>
#include <cstddef>
#include <optional>

// The Tab cycle of the main window's controls.
namespace veltrix {

// The 19 positions of the cycle, in order.
enum class FocusStop : std::size_t {
  AddressBar,
  FolderTree,
  FileList,
  IndexTree,
  HtmlBox,
  ImagesBox,
  MediaBox,
  TextBox,
  OthersBox,
  AllTypesBox,
  FilterButton,
  OnlySelectedRadio,
  AllInFolderRadio,
  AllWithoutFilesRadio,
  AllRadio,
  SinglePageRadio,
  FramesetRadio,
  HhcRadio,
  HhcAndPageRadio,
  Count
};

inline constexpr std::size_t FocusStopCount = static_cast<std::size_t>(FocusStop::Count);

// Whether each stop can take the focus: its control is enabled and, for the
// four views, holds something (an address bar entry, a folder-tree root, a
// file row, an index entry shown).
using FocusStopStates = std::array<bool, FocusStopCount>;

enum class FocusDirection { Forward, Backward };

// The stop Tab (or Shift+Tab) moves to from `from` (nothing: a control
// outside the cycle): one step at a time, wrapping from the last stop to the
// first and back, until a stop qualifies. From outside, the first step lands
// on the first stop (backward: the last). Nothing when no stop qualifies;
// the focus then stays where it is.
std::optional<FocusStop> FocusNextControl(std::optional<FocusStop> from, FocusDirection direction,
                                          const FocusStopStates& states);

}  // namespace veltrix
