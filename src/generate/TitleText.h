#pragma once

#include <string>
#include <string_view>

// Titles as plain text: what a reader sees of a title read from a page, for
// the places that cannot show markup (HHC names) and for clean titles.
namespace veltrix {

// The byte encoding character references are decoded into.
enum class TextEncoding {
  Unknown,      // references to characters beyond ASCII stay as written
  Utf8,         //
  Windows1252,  // references to characters it lacks stay as written
};

// The encoding of `title`'s bytes: UTF-8 when its bytes beyond ASCII are
// valid UTF-8, Windows-1252 when they are not; for an ASCII title the one
// the `Encoding` setting names (utf-8, or windows-1252 / iso-8859-1 /
// latin1), else Unknown.
TextEncoding TitleEncoding(std::string_view title, std::string_view encodingSetting);

// `title` without its markup: every tag ("<" followed by a letter, "/", "!"
// or "?", through the next ">") and every comment dropped, a "<" that opens
// no tag kept; then character references (named ones of HTML 4, "&#N;",
// "&#xH;", each with its ";") decoded into `encoding`. A reference that
// cannot be decoded stays as written. With `blankSpaces` a no-break space
// becomes a plain blank.
std::string PlainTitleText(std::string_view title, TextEncoding encoding, bool blankSpaces = false);

// Plain text appended for an attribute value or element text: "&" (unless it
// starts a character reference that stayed as written), "<", ">" and the
// double quote as "&amp;", "&lt;", "&gt;" and "&quot;"; a backslash as "/"
// (as EscapeTitle does).
void AppendPlainText(std::string& out, std::string_view text);

// True when `text` at `at` starts a character reference "&name;", "&#N;" or
// "&#xH;".
bool StartsCharacterReference(std::string_view text, std::size_t at);

}  // namespace veltrix
