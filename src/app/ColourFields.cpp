/*
 * Checks the text typed into a colour box and turns colours back into text. The check changes the
 * field's memory only for a fully valid value, so a refused edit always falls back to the last
 * accepted text.
 */
#include "app/ColourFields.h"

namespace veltrix {
namespace {

constexpr std::size_t ColourTextLength = 7;

// The value of an upper-case hexadecimal digit, or -1.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

ColourCheck CheckColourText(ColourFieldMemory& field, std::string& text) {
  if (text.size() < ColourTextLength) return ColourCheck::Waiting;
  if (text.size() > ColourTextLength) {
    text = field.LastValidColour;
    return ColourCheck::Reverted;
  }
  // Text equal to the accepted value is not checked again, and the swatch keeps its colour.
  if (text == field.LastValidColour) return ColourCheck::Waiting;
  std::array<int, 6> digits{};
  bool valid = text[0] == '#';
  for (std::size_t i = 0; valid && i < digits.size(); ++i) {
    digits[i] = HexValue(text[i + 1]);
    valid = digits[i] >= 0;
  }
  if (!valid) {
    text = field.LastValidColour;
    return ColourCheck::Reverted;
  }
  // Digits pair high then low: "#1A2B3C" gives red 1*16+10 = 26, green 43 and blue 60.
  const auto byteAt = [&](std::size_t i) {
    return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]);
  };
  field.SwatchColour = {byteAt(0), byteAt(2), byteAt(4)};
  field.LastValidColour = text;
  return ColourCheck::Accepted;
}

std::string ColourText(Rgb colour) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (const std::uint8_t part : {colour.Red, colour.Green, colour.Blue}) {
    // The high half comes first: 200 (0xC8) gives "C8".
    text += Digits[part >> 4];
    text += Digits[part & 0xF];
  }
  return text;
}

}  // namespace veltrix
