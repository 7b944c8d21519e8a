#pragma once

#include <array>
#include <string>
#include <string_view>

namespace veltrix {

// The table of interface texts, slots 1 to 161, and slots of our own from
// 900 (OwnFirstSlot) to 999 for texts the window shows beyond those (from 950
// the Options controls of the additions beyond the classic outputs). It
// starts with the built-in English texts (slots 1-150 and every own slot;
// slot 34 and 151-161 are empty); a language file can overwrite slots 1-156
// and the own slots, and an own slot it leaves out keeps its English text.
class InterfaceStrings {
 public:
  static constexpr int SlotCount = 161;
  static constexpr int OwnFirstSlot = 900;
  static constexpr int OwnLastSlot = 999;

  InterfaceStrings();

  // The text of `slot`; an empty text for a slot outside both ranges.
  const std::string& operator[](int slot) const;
  void Set(int slot, std::string text);

  // Puts the built-in English texts back into every slot.
  void ResetToEnglish();

  // The built-in English text of `slot` (empty outside 1..150 and the own
  // slots that have a text).
  static std::string_view English(int slot);

 private:
  std::string* Find(int slot);

  std::array<std::string, SlotCount + 1> slots_;  // index 0 unused
  std::array<std::string, OwnLastSlot - OwnFirstSlot + 1> own_;
};

// Name insertion: the text with its first "$" replaced by `name`; a text
// without "$" yields `name` followed by the text without its first character.
std::string InsertName(std::string_view text, std::string_view name);

}  // namespace veltrix
