#pragma once

#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace veltrix {

// The charset a modern page declares and how its texts get there. Titles are
// the pages' bytes as read; `Encoding` names what those pages use.
struct PageCharset {
  std::string Name;            // what the page's meta charset says
  bool ConvertsToUtf8 = true;  // texts go through AppendPageText's conversion
};

// UTF-8, with texts converted, when `Encoding` is empty, "none" or names
// UTF-8, Windows-1252, ISO-8859-1 or ASCII (any case): a text that is valid
// UTF-8 stays as it is, any other is read as Windows-1252, as browsers read
// Latin-1. Any other `Encoding` (a code page we do not convert) is declared
// as it is and the bytes go out unchanged, unless its name holds anything but
// letters, digits and "-_.:" (UTF-8 then).
PageCharset ModernPageCharset(const Settings& settings);

// `text` appended to `out` in `charset`.
void AppendPageText(std::string& out, std::string_view text, const PageCharset& charset);

}  // namespace veltrix
