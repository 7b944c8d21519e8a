#pragma once

#include <string>
#include <string_view>

// Titles, paths and interface strings are bytes in the core. These turn them
// into the UTF-8 a window shows, and what a person types back into bytes.
namespace veltrix {

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The text to show for `bytes`: the bytes themselves when they are valid
// UTF-8, otherwise every byte decoded as Windows-1252 (the five bytes that
// code page leaves undefined become the C1 controls of the same number).
std::string DisplayText(std::string_view bytes);

// The bytes to store for `typed`, the UTF-8 a person left in a field that
// showed DisplayText(original): `original` itself when the text was not
// changed (a Latin-1 title goes out byte for byte), otherwise `typed`.
std::string StoredText(std::string_view original, std::string_view typed);

}  // namespace veltrix
