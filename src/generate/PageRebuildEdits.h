#pragma once

#include <string>
#include <string_view>

// The text edits of page rebuild besides the navigation blocks. Each works
// on the page's bytes in one pass (linear in the page size, however many
// frames or links it holds) and leaves the text unchanged where its searches
// fail. Searches fold ASCII case. Each returns true when it changed the text.
namespace veltrix {

// Drops what a web host appended after the page: when the page's closing
// "</html>" starts after byte 100 and more than 8 bytes follow its start,
// everything after it goes - as long as that is markup only (tags, comments,
// scripts, style sheets and blanks). Only a "</html>" outside comments,
// scripts and style sheets closes the page (one in a script string does
// not), and text a reader would see after it is never removed. A single
// final line break after it (CR LF included) stays.
bool RemoveTrailingText(std::string& text);

// The position of the last "</html>" at or after `from` that stands outside
// comments, scripts and style sheets; npos when there is none.
std::size_t FindClosingHtmlTag(std::string_view text, std::size_t from);

// Removes every "<iframe" ... "</iframe>" element (through the first closing
// tag after it). An "<iframe" at byte 0 does not count as found and stays;
// one with no "</iframe>" after it stays, and so does everything after it.
bool RemoveInlineFrames(std::string& text);

// For every external address ("http://" or "https://") at or after the
// first "<body", the nearest "<a" before it (starting at byte 50 or later,
// whatever tag it opens) is the anchor's opening tag, through the next ">".
// Its target attribute, if it has one, becomes target="_blank"; anchors
// without one stay as they are. Each tag is rewritten once.
bool RetargetExternalLinks(std::string& text);

// One opening tag (from "<" through ">") with its target attribute set to
// "_blank". "target" counts only as an attribute name: a blank (space, tab,
// CR, LF) before it, optional blanks and "=" after it. The value runs
// through its closing quote (double or single; without one, up to the final
// ">"), or unquoted up to the next blank or ">". A tag without such an
// attribute is returned as it is.
std::string RetargetTag(std::string_view tag);

}  // namespace veltrix
