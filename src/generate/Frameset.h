#pragma once

#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace veltrix {

// The frameset page: the index page `FramesetFileName` + "-index.html" in a
// left frame "INDEX" of `FrameWidthText` percent, and `firstEntryLink` (a link
// address, possibly empty) in the frame "FILES". No body.
std::string BuildFramesetPage(const Settings& settings, std::string_view rootCaption,
                              std::string_view firstEntryLink);

}  // namespace veltrix
