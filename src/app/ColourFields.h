#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "app/OptionsLists.h"

// The five colour fields of the Options dialog (TextColor, Inactive, Active,
// Visit, Background): a hex box, a swatch and what they remember.
namespace veltrix {

// In the order of the dialog's rows.
enum class ColourField { TextColor, Inactive, Active, Visit, Background };
inline constexpr std::size_t ColourFieldCount = 5;

// What one field remembers between showings of the dialog, for the life of
// the program: the last text that passed the colour text check and the
// colour the swatch paints. Both start empty and black.
struct ColourFieldMemory {
  std::string LastValidColour;
  Rgb SwatchColour;
  bool operator==(const ColourFieldMemory&) const = default;
};
using ColourMemory = std::array<ColourFieldMemory, ColourFieldCount>;

inline ColourFieldMemory& MemoryOf(ColourMemory& memory, ColourField field) {
  return memory[static_cast<std::size_t>(field)];
}
inline const ColourFieldMemory& MemoryOf(const ColourMemory& memory, ColourField field) {
  return memory[static_cast<std::size_t>(field)];
}

enum class ColourCheck {
  Waiting,   // not seven characters yet, or the text already accepted: nothing changes
  Reverted,  // refused: the box text became LastValidColour
  Accepted,  // "#" and six digits 0-9/A-F: the swatch shows it, it is LastValidColour
};

// The colour text check, run whenever the box `text` of `field` changes:
// fewer than 7 characters wait; more than 7 revert; exactly 7 equal to
// LastValidColour wait; 7 that are not "#" followed by six of 0-9 and A-F
// (lower case refused) revert; otherwise they are accepted.
ColourCheck CheckColourText(ColourFieldMemory& field, std::string& text);

// "#" and red, green, blue as two upper-case hexadecimal digits each.
std::string ColourText(Rgb colour);

}  // namespace veltrix
