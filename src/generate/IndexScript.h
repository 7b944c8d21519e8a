#pragma once

#include <string_view>

namespace veltrix {

// The click-to-open script of the index page, from "<SCRIPT" to "</SCRIPT>",
// every line ending in CR LF. On load it gives every class-less LI (every
// folder) the class "close"; a click on a folder's picture or name toggles it.
std::string_view IndexScriptBlock();

}  // namespace veltrix
