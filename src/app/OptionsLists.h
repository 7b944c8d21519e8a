#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fixed rows of the Options dialog's lists, row 0 first.
namespace veltrix {

// "HTML Encoding": 30 rows, row 0 "None", then "<language> - [<charset>]".
const std::vector<std::string>& EncodingRows();

// "Font Face": 15 CSS font-family lists, used as they stand.
const std::vector<std::string>& FontFaceRows();

// "Font Size For Main Heading, pt" (7 rows), "Font Size, pt" (10 rows) and
// "Frame width, %" (5 rows).
const std::vector<std::string>& HeadingSizeRows();
const std::vector<std::string>& TextSizeRows();
const std::vector<std::string>& FrameWidthRows();

// Rows of the index picture lists: 4 folder picture sets, 34 topic pictures.
inline constexpr int FolderPictureRows = 4;
inline constexpr int TopicPictureRows = 34;

// A colour as red, green and blue.
struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The graphical-link colour list: one colour per navigation button set
// (blue, green, grey, orange, olive, red, teal), the value of Picture.
inline constexpr std::array<Rgb, 7> LinkButtonColours{{{0, 50, 203},
                                                       {0, 123, 39},
                                                       {100, 100, 135},
                                                       {235, 88, 18},
                                                       {128, 128, 0},
                                                       {237, 0, 0},
                                                       {0, 126, 126}}};

// The charset an encoding text names: the part after its first "[", and of
// that the part before its first "]" (the whole text without brackets).
std::string EncodingOfText(std::string_view text);

// The first row of EncodingRows containing `encoding` (exact case); row 0
// when none does.
std::size_t EncodingRowOf(std::string_view encoding);

// The row after (step +1) or before (step -1) `row` in a list of `count`
// rows, wrapping at both ends; a row outside the list steps from row 0.
std::int64_t WrapRow(std::int64_t row, std::int64_t count, int step);

}  // namespace veltrix
