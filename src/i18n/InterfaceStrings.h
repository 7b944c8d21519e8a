#pragma once

#include <array>
#include <string>
#include <string_view>

namespace veltrix {

// The table of interface texts, slots 1 to 161. It starts with the built-in
// English texts (slots 1-150; slot 34 and 151-161 are empty); a language file
// can overwrite slots 1-156.
class InterfaceStrings {
 public:
  static constexpr int SlotCount = 161;

  InterfaceStrings();

  // The text of `slot`; an empty text for a slot outside 1..161.
  const std::string& operator[](int slot) const;
  void Set(int slot, std::string text);

  // Puts the built-in English texts back into every slot.
  void ResetToEnglish();

  // The built-in English text of `slot` (empty outside 1..150).
  static std::string_view English(int slot);

 private:
  std::array<std::string, SlotCount + 1> slots_;  // index 0 unused
};

// Name insertion: the text with its first "$" replaced by `name`; a text
// without "$" yields `name` followed by the text without its first character.
std::string InsertName(std::string_view text, std::string_view name);

}  // namespace veltrix
