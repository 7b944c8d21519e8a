/*
 * Turns a title taken from an HTML page into plain text in one byte encoding, and escapes plain
 * text for writing into HTML. TitleEncoding picks the encoding from the title's own bytes or, for
 * pure ASCII, from the encoding setting. PlainTitleText strips tags and comments first, then
 * decodes numeric and named character references into that encoding, and keeps any reference it
 * cannot express exactly as written. AppendPlainText escapes markup characters but leaves alone
 * any "&" that already starts a reference ReadReference recognizes.
 */
#include "generate/TitleText.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/Text.h"

namespace veltrix {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// One entry of the name table: the name without "&" and ";", and the code point it stands for.
struct NamedReference {
  std::string_view name;
  char32_t character;
};

// The named character references of HTML 4 (Latin-1, symbols and the
// special ones), sorted by name for a binary search.
constexpr NamedReference kNamed[] = {
    {"AElig", 198},   {"Aacute", 193},  {"Acirc", 194},   {"Agrave", 192},  {"Aring", 197},
    {"Atilde", 195},  {"Auml", 196},    {"Ccedil", 199},  {"Dagger", 8225}, {"ETH", 208},
    {"Eacute", 201},  {"Ecirc", 202},   {"Egrave", 200},  {"Euml", 203},    {"Iacute", 205},
    {"Icirc", 206},   {"Igrave", 204},  {"Iuml", 207},    {"Ntilde", 209},  {"OElig", 338},
    {"Oacute", 211},  {"Ocirc", 212},   {"Ograve", 210},  {"Oslash", 216},  {"Otilde", 213},
    {"Ouml", 214},    {"Prime", 8243},  {"Scaron", 352},  {"THORN", 222},   {"Uacute", 218},
    {"Ucirc", 219},   {"Ugrave", 217},  {"Uuml", 220},    {"Yacute", 221},  {"Yuml", 376},
    {"aacute", 225},  {"acirc", 226},   {"acute", 180},   {"aelig", 230},   {"agrave", 224},
    {"amp", 38},      {"apos", 39},     {"aring", 229},   {"atilde", 227},  {"auml", 228},
    {"bdquo", 8222},  {"brvbar", 166},  {"bull", 8226},   {"ccedil", 231},  {"cedil", 184},
    {"cent", 162},    {"circ", 710},    {"copy", 169},    {"curren", 164},  {"dagger", 8224},
    {"darr", 8595},   {"deg", 176},     {"divide", 247},  {"eacute", 233},  {"ecirc", 234},
    {"egrave", 232},  {"emsp", 8195},   {"ensp", 8194},   {"equiv", 8801},  {"eth", 240},
    {"euml", 235},    {"euro", 8364},   {"fnof", 402},    {"frac12", 189},  {"frac14", 188},
    {"frac34", 190},  {"frasl", 8260},  {"ge", 8805},     {"gt", 62},       {"hArr", 8660},
    {"harr", 8596},   {"hearts", 9829}, {"hellip", 8230}, {"iacute", 237},  {"icirc", 238},
    {"iexcl", 161},   {"igrave", 236},  {"infin", 8734},  {"iquest", 191},  {"iuml", 239},
    {"laquo", 171},   {"larr", 8592},   {"ldquo", 8220},  {"le", 8804},     {"lowast", 8727},
    {"lrm", 8206},    {"lsaquo", 8249}, {"lsquo", 8216},  {"lt", 60},       {"macr", 175},
    {"mdash", 8212},  {"micro", 181},   {"middot", 183},  {"minus", 8722},  {"nbsp", 160},
    {"ndash", 8211},  {"ne", 8800},     {"not", 172},     {"ntilde", 241},  {"oacute", 243},
    {"ocirc", 244},   {"oelig", 339},   {"ograve", 242},  {"oline", 8254},  {"ordf", 170},
    {"ordm", 186},    {"oslash", 248},  {"otilde", 245},  {"ouml", 246},    {"para", 182},
    {"permil", 8240}, {"plusmn", 177},  {"pound", 163},   {"prime", 8242},  {"quot", 34},
    {"rArr", 8658},   {"raquo", 187},   {"rarr", 8594},   {"rdquo", 8221},  {"reg", 174},
    {"rlm", 8207},    {"rsaquo", 8250}, {"rsquo", 8217},  {"sbquo", 8218},  {"scaron", 353},
    {"sect", 167},    {"shy", 173},     {"sup1", 185},    {"sup2", 178},    {"sup3", 179},
    {"szlig", 223},   {"thinsp", 8201}, {"thorn", 254},   {"tilde", 732},   {"times", 215},
    {"trade", 8482},  {"uacute", 250},  {"uarr", 8593},   {"ucirc", 251},   {"ugrave", 249},
    {"uml", 168},     {"uuml", 252},    {"yacute", 253},  {"yen", 165},     {"yuml", 255},
    {"zwj", 8205},    {"zwnj", 8204},
};

// Windows-1252's bytes 0x80-0x9F; 0 where the byte is undefined.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Byte-wise ASCII tests, so the bytes of multibyte characters never count as letters or digits.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiAlnum(char c) { return IsAsciiLetter(c) || IsDigit(c); }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length comes from the lead byte (C2-DF gives two, E0-EF three, F0-F4 four), and each
// following byte must have the form 10xxxxxx. Any other lead, a sequence cut off by the end, or a
// bad continuation byte gives 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// ASCII bytes step by one and others by their sequence length. The first byte that starts no
// sequence makes the whole text invalid, e.g. a lone 0xE9 followed by ASCII.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Standard UTF-8 by range: 233 (0xE9) is below 0x800, so it becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Appends `c` in `encoding`; false when it has no form there.
bool AppendCharacter(std::string& out, char32_t c, TextEncoding encoding) {
  // NUL, surrogate halves and values past the Unicode range have no form in any encoding, so
  // references such as "&#0;" or "&#xD800;" stop here.
  if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
  if (c < 0x80) {
    out += static_cast<char>(c);
    return true;
  }
  switch (encoding) {
    case TextEncoding::Utf8:
      AppendUtf8(out, c);
      return true;
    // Windows-1252 agrees with Latin-1 from 0xA0 to 0xFF, so those code points are their own byte.
    // Others are looked up in the table, where index i stands for byte 0x80 + i and empty slots
    // are skipped.
    case TextEncoding::Windows1252:
      if (c >= 0xA0 && c <= 0xFF) {
        out += static_cast<char>(c);
        return true;
      }
      for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] != 0 && kWindows1252High[i] == c) {
          out += static_cast<char>(0x80 + i);
          return true;
        }
      }
      return false;
    // With no known encoding only ASCII can be written, so any non-ASCII reference stays as text.
    case TextEncoding::Unknown:
      return false;
  }
  return false;
}

// The reference at `at` ("&" there): its character and length, or length 0.
struct Reference {
  char32_t character = 0;
  std::size_t length = 0;
};

// Numeric references take decimal digits, or hex digits after "x" or "X", and need a closing ";".
// "&#233;" and "&#xE9;" both give 233 with length 6. "&#233" without ";" and "&#;" give length 0.
Reference ReadReference(std::string_view text, std::size_t at) {
  Reference none;
  std::size_t i = at + 1;
  if (i >= text.size()) return none;
  if (text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const std::size_t digits = i;
    std::uint32_t value = 0;
    // The 8-digit cap stops the loop, not the parse: a ninth digit is not ";", so the reference is
    // refused. Eight hex digits still fit in 32 bits, and values past the Unicode range are
    // refused later, when the character is appended.
    while (i < text.size() && (hex ? IsHexDigit(text[i]) : IsDigit(text[i])) && i - digits < 8) {
      const char c = text[i];
      const std::uint32_t digit =
          IsDigit(c) ? std::uint32_t(c - '0') : std::uint32_t(ToLowerAscii(c) - 'a' + 10);
      value = value * (hex ? 16 : 10) + digit;
      ++i;
    }
    if (i == digits || i >= text.size() || text[i] != ';') return none;
    return {static_cast<char32_t>(value), i + 1 - at};
  }
  // A name is up to 10 letters or digits followed by ";", matched case-sensitively: "&Eacute;" and
  // "&eacute;" differ, and an unknown name gives length 0. lower_bound needs the table kept in
  // byte order, capitals before small letters.
  const std::size_t start = i;
  while (i < text.size() && IsAsciiAlnum(text[i]) && i - start < 10) ++i;
  if (i == start || i >= text.size() || text[i] != ';') return none;
  const std::string_view name = text.substr(start, i - start);
  const auto found = std::lower_bound(
      std::begin(kNamed), std::end(kNamed), name,
      [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
  if (found == std::end(kNamed) || found->name != name) return none;
  return {found->character, i + 1 - at};
}

// The end of a tag or comment starting at `at` (just past it), or npos when
// the "<" there opens neither.
std::size_t MarkupEnd(std::string_view text, std::size_t at) {
  // A comment runs to its "-->", and one never closed swallows the rest of the text.
  if (text.substr(at, 4) == "<!--") {
    const std::size_t close = text.find("-->", at + 4);
    return close == npos ? text.size() : close + 3;
  }
  if (at + 1 >= text.size()) return npos;
  const char next = text[at + 1];
  // A "<" followed by anything but a letter, "/", "!" or "?" stays as text, so "a < b" keeps its
  // "<". A tag with no ">" runs to the end.
  if (!IsAsciiLetter(next) && next != '/' && next != '!' && next != '?') return npos;
  const std::size_t close = text.find('>', at + 2);
  return close == npos ? text.size() : close + 1;
}

std::string WithoutMarkup(std::string_view title) {
  std::string text;
  text.reserve(title.size());
  std::size_t start = 0;
  // Copies only the text between markup: "A<b>B</b>" gives "AB". Setting at to end - 1 makes the
  // next search start right after the removed markup, so a "<" inside a comment is never examined.
  for (std::size_t at = title.find('<'); at != npos; at = title.find('<', at + 1)) {
    const std::size_t end = MarkupEnd(title, at);
    if (end == npos) continue;
    text.append(title.substr(start, at - start));
    start = end;
    at = end - 1;
    if (end >= title.size()) break;
  }
  if (start < title.size()) text.append(title.substr(start));
  return text;
}

}  // namespace

// Any non-ASCII byte decides alone: valid UTF-8 means Utf8, anything else is taken as
// Windows-1252. Only an all-ASCII title, the empty one included, falls back to the setting,
// compared case-insensitively. An unlisted setting gives Unknown.
TextEncoding TitleEncoding(std::string_view title, std::string_view encodingSetting) {
  const bool ascii = std::all_of(title.begin(), title.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) return IsValidUtf8(title) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
  const std::string setting = ToLowerAscii(encodingSetting);
  if (setting == "utf-8" || setting == "utf8") return TextEncoding::Utf8;
  for (std::string_view latin : {"windows-1252", "cp1252", "iso-8859-1", "latin1"}) {
    if (setting == latin) return TextEncoding::Windows1252;
  }
  return TextEncoding::Unknown;
}

// True only for a complete, known reference: "&amp;" qualifies, "&amp" and "& x" do not.
bool StartsCharacterReference(std::string_view text, std::size_t at) {
  return at < text.size() && text[at] == '&' && ReadReference(text, at).length > 0;
}

// Markup is removed before references are decoded, so "&lt;b&gt;" survives as "<b>" instead of
// being stripped. A reference the encoding cannot hold is copied as written: "&eacute;" stays as
// it is under Unknown and becomes byte 0xE9 under Windows1252.
std::string PlainTitleText(std::string_view title, TextEncoding encoding, bool blankSpaces) {
  const std::string text = WithoutMarkup(title);
  std::string plain;
  plain.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find('&'); at != npos; at = text.find('&', at + 1)) {
    const Reference reference = ReadReference(text, at);
    if (reference.length == 0) continue;
    plain.append(std::string_view(text).substr(start, at - start));
    // With blankSpaces, a no-break space reference (0xA0) becomes an ordinary space.
    if (blankSpaces && reference.character == 0xA0) {
      plain += ' ';
    } else if (!AppendCharacter(plain, reference.character, encoding)) {
      plain.append(std::string_view(text).substr(at, reference.length));
    }
    start = at + reference.length;
    // Resumes the search after the reference. An unrecognized "&" stays in the pending run and is
    // copied with it later.
    at = start - 1;
  }
  plain.append(std::string_view(text).substr(start));
  return plain;
}

// Copies unchanged runs in one append each and splices a replacement in at each special byte:
// "a&b<c" gives "a&amp;b&lt;c", while "&copy;" is kept because it already starts a reference.
// Backslashes become "/".
void AppendPlainText(std::string& out, std::string_view text) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* replacement = nullptr;
    switch (text[i]) {
      case '&':
        if (!StartsCharacterReference(text, i)) replacement = "&amp;";
        break;
      case '<':
        replacement = "&lt;";
        break;
      case '>':
        replacement = "&gt;";
        break;
      case '"':
        replacement = "&quot;";
        break;
      case '\\':
        replacement = "/";
        break;
      default:
        break;
    }
    if (replacement == nullptr) continue;
    out.append(text.substr(run, i - run));
    out += replacement;
    run = i + 1;
  }
  out.append(text.substr(run));
}

}  // namespace veltrix
