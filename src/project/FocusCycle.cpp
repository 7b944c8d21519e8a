#include "project/FocusCycle.h"

namespace veltrix {

std::optional<FocusStop> FocusNextControl(std::optional<FocusStop> from, FocusDirection direction,
                                          const FocusStopStates& states) {
  const bool forward = direction == FocusDirection::Forward;
  // From outside the cycle, start just before the first stop (or after the last).
  std::size_t at = from ? static_cast<std::size_t>(*from) : (forward ? FocusStopCount - 1 : 0);
  // One lap visits every stop once, so a cycle with no qualifying stop ends.
  for (std::size_t step = 0; step < FocusStopCount; ++step) {
    at = forward ? (at + 1) % FocusStopCount : (at + FocusStopCount - 1) % FocusStopCount;
    if (states[at]) return static_cast<FocusStop>(at);
  }
  return std::nullopt;
}

}  // namespace veltrix
