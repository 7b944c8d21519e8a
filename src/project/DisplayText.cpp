/*
 * Decides how byte strings are shown. Text that passes a full UTF-8 check goes through unchanged;
 * anything else is read byte by byte as Windows-1252 and re-encoded as UTF-8. StoredText uses the
 * same conversion to tell whether a shown value was edited, so an unedited string that is not
 * UTF-8 is written back with its original bytes.
 */
#include "project/DisplayText.h"

#include <array>
#include <cstdint>

namespace veltrix {
namespace {

// Windows-1252 bytes 0x80-0x9F; the undefined ones map to their C1 control.
constexpr std::array<std::uint16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point as at most three bytes. Callers pass only single bytes or table entries
// below 0x10000, so no four-byte form arises. For example, 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The leads 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5-0xFF would pass
    // U+10FFFF, so they fall to the rejecting else.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07;
    } else {
      return false;
    }
    // Rejects a sequence cut off by the end of the input before any byte past the end is read.
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (!IsContinuation(c)) return false;
      code = (code << 6) | (c & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, values above U+10FFFF and UTF-16 surrogates;
    // two-byte overlongs are already excluded by the lead range.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::string DisplayText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  // Reserves half again the input size; each byte of 0x80 or above takes two or three bytes, so
  // the string may still grow past this.
  text.reserve(bytes.size() + bytes.size() / 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Only 0x80-0x9F differ between Windows-1252 and Latin-1; every other byte is its own code
    // point, so 0xA0-0xFF go straight to two-byte UTF-8.
    if (byte >= 0x80 && byte <= 0x9F) {
      AppendUtf8(text, HighControls[byte - 0x80]);
    } else {
      AppendUtf8(text, byte);
    }
  }
  return text;
}

std::string StoredText(std::string_view original, std::string_view typed) {
  // The comparison is against the shown form, not the bytes, so a non-UTF-8 original that was
  // displayed converted but left untouched is kept byte for byte.
  if (typed == DisplayText(original)) return std::string(original);
  return std::string(typed);
}

}  // namespace veltrix
