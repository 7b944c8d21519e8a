#pragma once

#include <string>
#include <vector>

namespace veltrix {

// Puts `folder` (given a trailing separator when missing) at the top of the
// address bar list, removing entries equal to it without regard to case and
// keeping at most ten entries.
void PushAddress(std::vector<std::string>& list, const std::string& folder);

}  // namespace veltrix
