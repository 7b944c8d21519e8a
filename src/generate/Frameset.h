#pragma once

#include <string>
#include <string_view>

#include "project/OutputNames.h"
#include "settings/Settings.h"

namespace veltrix {

// The frameset page: the index page `names.IndexPage` in a left frame
// "INDEX" of `FrameWidthText` percent, and `firstEntryLink` (a link address,
// possibly empty) in the frame "FILES". No body.
std::string BuildFramesetPage(const Settings& settings, const OutputNames& names,
                              std::string_view rootCaption, std::string_view firstEntryLink);

}  // namespace veltrix
