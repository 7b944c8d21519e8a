#include "generate/PageCharset.h"

#include <array>

#include "base/Text.h"
#include "project/DisplayText.h"

namespace veltrix {
namespace {

// Encodings whose bytes DisplayText reads correctly: UTF-8 itself and the
// Western single-byte code pages (Latin-1 pages are Windows-1252 pages to a
// browser).
constexpr std::array<std::string_view, 10> kConvertible{
    "",           "none",   "utf-8",      "utf8",  "windows-1252",
    "iso-8859-1", "latin1", "iso_8859-1", "ascii", "us-ascii",
};

// A charset name that can stand in an attribute as it is.
bool IsPlainCharsetName(std::string_view name) {
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == ':';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

PageCharset ModernPageCharset(const Settings& settings) {
  for (std::string_view name : kConvertible) {
    if (EqualsNoCase(settings.Encoding, name)) return {"utf-8", true};
  }
  // A name that would break the attribute cannot be declared; UTF-8 then.
  if (!IsPlainCharsetName(settings.Encoding)) return {"utf-8", true};
  return {settings.Encoding, false};
}

void AppendPageText(std::string& out, std::string_view text, const PageCharset& charset) {
  if (!charset.ConvertsToUtf8 || IsValidUtf8(text)) {
    out += text;
  } else {
    out += DisplayText(text);
  }
}

}  // namespace veltrix
