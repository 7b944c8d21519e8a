/*
 * Holds the fixed option lists behind four list settings and turns a stored position into its
 * text. Each list is a constexpr array handed out as a span, and ListText looks up an entry or
 * returns the caller's default text.
 */
#include "settings/SettingLists.h"

#include <array>

namespace veltrix {
namespace {

// Position 2, the default TextSize, is "10", which matches the default TextSizeText.
constexpr std::array<std::string_view, 10> TextSizes{"8",  "9",  "10", "11", "12",
                                                     "13", "14", "16", "18", "20"};

constexpr std::array<std::string_view, 15> FontNames{
    "Arial, sans-serif",
    "\"Arial Black\", sans-serif",
    "\"Arial Narrow\", sans-serif",
    "\"Comic Sans MS\", sans-serif",
    "\"MS Sans Serif\", sans-serif",
    "Helvetica, sans-serif",
    "Tahoma, sans-serif",
    "\"Trebuchet MS\", sans-serif",
    "Verdana, sans-serif",
    "\"Bookman Old Style\", serif",
    "Times, serif",
    "\"Times New Roman\", serif",
    "Sylfaen, serif",
    "Courier, monospace",
    "\"Courier New\", monospace",
};

// Position 2, the default FrameWidth, is "25", which matches the default FrameWidthText.
constexpr std::array<std::string_view, 5> FrameWidths{"15", "20", "25", "30", "35"};

constexpr std::array<std::string_view, 7> HeadingFontSizes{"12", "14", "16", "18",
                                                           "20", "22", "24"};

}  // namespace

std::span<const std::string_view> TextSizeList() { return TextSizes; }
std::span<const std::string_view> FontNameList() { return FontNames; }
std::span<const std::string_view> FrameWidthList() { return FrameWidths; }
std::span<const std::string_view> HeadingFontSizeList() { return HeadingFontSizes; }

std::string ListText(std::span<const std::string_view> list, std::int64_t position,
                     std::string_view fallback) {
  // The sign is checked first so a negative position never reaches the unsigned cast. With the ten
  // TextSizes, -1 and 10 both return the fallback, while 9 returns "20".
  if (position < 0 || static_cast<std::uint64_t>(position) >= list.size()) {
    return std::string(fallback);
  }
  return std::string(list[static_cast<std::size_t>(position)]);
}

}  // namespace veltrix
