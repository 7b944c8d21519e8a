#pragma once

#include <string>
#include <string_view>

#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// A title as the HHC carries it: every double quote becomes "&quot;" and
// every backslash "/"; nothing else changes (tags stay tags).
std::string EscapeTitle(std::string_view title);
// EscapeTitle appended to `out`.
void AppendEscapedTitle(std::string& out, std::string_view title);

// A title read from a page as the index page's link text: EscapeTitle outside
// tags, while a tag ("<" followed by a letter, "/" or "!", up to the next
// ">") keeps its double quotes, so its attributes stay attributes.
void AppendTitleMarkup(std::string& out, std::string_view title);

// A title that is a file name, as text: "&", "<" and ">" become "&amp;",
// "&lt;" and "&gt;" on top of EscapeTitle, so no name is read as markup.
void AppendTitleText(std::string& out, std::string_view title);

// True when `title` (the last level of a title path) is the file name of
// `relativePath`, as titles by name or without a title found are; the
// "-1", "-2", ... a clash adds (before the extension or at the end) counts.
bool IsFileNameTitle(std::string_view title, std::string_view relativePath);

// A relative path (backslash-separated) as a link address: backslashes become
// "/", and "%", "#", "?", "&" and the double quote, which would end or change
// the link, are written %25, %23, %3F, %26 and %22. Nothing else is encoded.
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
