#pragma once

#include <string>
#include <string_view>

#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// A title as the index page and the HHC carry it: every double quote becomes
// "&quot;" and every backslash "/"; nothing else changes (tags stay tags).
std::string EscapeTitle(std::string_view title);
// EscapeTitle appended to `out`.
void AppendEscapedTitle(std::string& out, std::string_view title);

// A relative path (backslash-separated) as a link address: backslashes become
// "/", and "%", "#", "?" and the double quote, which would end or change the
// link, are written %25, %23, %3F and %22. Nothing else is encoded.
std::string LinkAddress(std::string_view relativePath);
// LinkAddress appended to `out`.
void AppendLinkAddress(std::string& out, std::string_view relativePath);

// True when generated pages carry a charset line: `Encoding` is neither
// empty nor "none" (any case).
bool WritesCharsetLine(const Settings& settings);
// The charset line with its CR LF.
std::string CharsetLine(const Settings& settings);

// The index page up to and including "<UL ID="toc">" CR LF: document type,
// title, charset and generator lines, `styleBlock`, the script block with
// click-to-open, the body, the H1 heading with `rootCaption` (not escaped),
// the "idx" container with click-to-open, and the top list.
std::string IndexPageHead(const Settings& settings, std::string_view rootCaption,
                          std::string_view styleBlock);

// The index page's end after the top list's items: "</UL>", "</DIV>" with
// click-to-open, "</BODY>" and "</HTML>".
std::string_view IndexPageTail(const Settings& settings);

}  // namespace veltrix
