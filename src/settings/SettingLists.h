#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The option lists whose position index.ini keeps while generation writes
// the position's text (TextSize -> TextSizeText, and so on).
namespace veltrix {

std::span<const std::string_view> TextSizeList();         // font size, pt
std::span<const std::string_view> FontNameList();         // CSS font-family lists
std::span<const std::string_view> FrameWidthList();       // frame width, %
std::span<const std::string_view> HeadingFontSizeList();  // main heading size, pt

// The entry of `list` at `position`; `fallback` when the position lies
// outside the list (a stored position keeps its value, the text its default).
std::string ListText(std::span<const std::string_view> list, std::int64_t position,
                     std::string_view fallback);

}  // namespace veltrix
