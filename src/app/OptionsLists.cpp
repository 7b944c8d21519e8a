/*
 * Supplies the fixed row texts of the Options dialog's lists, plus helpers that convert between an
 * encoding row and its charset and step a selection through a list. Each list is built once into a
 * function-local static on its first call and then returned by reference, so every caller shares
 * one vector. The font and size lists are copied from the settings' own lists, so the dialog and
 * the settings read the same texts.
 */
#include "app/OptionsLists.h"

#include "settings/SettingLists.h"

namespace veltrix {

const std::vector<std::string>& EncodingRows() {
  // The position in this vector is the dialog's row number, and EncodingRowOf returns these
  // positions, so reordering or inserting rows changes which charset maps to which row.
  static const std::vector<std::string> rows{"None",
                                             "Arabic (ISO) - [iso-8859-6]",
                                             "Arabic (Windows) - [windows-1256]",
                                             "Baltic (ISO) - [iso-8859-4]",
                                             "Baltic (Windows) - [windows-1257]",
                                             "Central European (ISO) - [iso-8859-2]",
                                             "Central European (Windows) - [windows-1250]",
                                             "Chinese Simplified (GB2312) - [gb2312]",
                                             "Chinese Traditional (Big5) - [big5]",
                                             "Chinese Traditional (EUC-TW) - [euc-tw]",
                                             "Cyrillic (ISO) - [iso-8859-5]",
                                             "Cyrillic (koi8-r) - [KOI8-R]",
                                             "Cyrillic (koi8-u) - [KOI8-U]",
                                             "Cyrillic (Windows) - [windows-1251]",
                                             "Greek (ISO) - [iso-8859-7]",
                                             "Greek (Windows) - [windows-1253]",
                                             "Hebrew (Windows) - [windows-1255]",
                                             "Japanese (EUC-JP) - [euc-jp]",
                                             "Japanese (Shift_JIS) - [shift_jis]",
                                             "Korean (EUC-KR) - [euc-kr]",
                                             "Thai (Windows) - [windows-874]",
                                             "Turkish (ISO) - [iso-8859-9]",
                                             "Turkish (Windows) - [windows-1254]",
                                             "Vietnamese (Windows) - [windows-1258]",
                                             "Western European (ISO) - [iso-8859-1]",
                                             "Western European (Windows) - [windows-1252]",
                                             "Unicode - [unicode]",
                                             "Unicode - [UTF-7]",
                                             "Unicode - [UTF-8]",
                                             "User Defined - [x-user-defined]"};
  return rows;
}

namespace {

// The dialog's rows of a list the settings know: one source for both.
std::vector<std::string> RowsOf(std::span<const std::string_view> list) {
  // Each string_view is copied into an owned std::string.
  return {list.begin(), list.end()};
}

}  // namespace

const std::vector<std::string>& FontFaceRows() {
  // Initialised on the first call only; later calls return the same vector.
  static const std::vector<std::string> rows = RowsOf(FontNameList());
  return rows;
}

const std::vector<std::string>& HeadingSizeRows() {
  static const std::vector<std::string> rows = RowsOf(HeadingFontSizeList());
  return rows;
}

const std::vector<std::string>& TextSizeRows() {
  static const std::vector<std::string> rows = RowsOf(TextSizeList());
  return rows;
}

const std::vector<std::string>& FrameWidthRows() {
  static const std::vector<std::string> rows = RowsOf(FrameWidthList());
  return rows;
}

std::string EncodingOfText(std::string_view text) {
  // Everything up to and including the first '[' is dropped, and only then is ']' searched, so a
  // ']' before the '[' is ignored; a text without '[' is kept whole, so "None" returns "None".
  if (const auto open = text.find('['); open != std::string_view::npos) {
    text.remove_prefix(open + 1);
  }
  if (const auto close = text.find(']'); close != std::string_view::npos) {
    // Example: "Arabic (ISO) - [iso-8859-6]" becomes "iso-8859-6]" and then "iso-8859-6".
    text = text.substr(0, close);
  }
  return std::string(text);
}

std::size_t EncodingRowOf(std::string_view encoding) {
  const std::vector<std::string>& rows = EncodingRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // A case-sensitive substring test over the whole row text, label included, where the first hit
    // wins: "euc" gives row 9 (euc-tw), not euc-jp or euc-kr, and "Greek" gives row 14.
    if (rows[row].find(encoding) != std::string::npos) return row;
  }
  // No row contains the text, so the result falls back to row 0, "None".
  return 0;
}

std::int64_t WrapRow(std::int64_t row, std::int64_t count, int step) {
  // A count of zero or less returns the row unchanged, which also avoids a modulo by zero.
  if (count <= 0) return row;
  // A row outside the list, such as -1 for no selection, restarts from row 0, so step +1 gives row
  // 1.
  if (row < 0 || row >= count) row = 0;
  // C++ % keeps the dividend's sign, so count is added before the second %: row 0, step -1, count
  // 5 gives (-1 % 5 + 5) % 5 = 4.
  return ((row + step) % count + count) % count;
}

}  // namespace veltrix
