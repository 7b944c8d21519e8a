#pragma once

#include <string>
#include <string_view>

#include "i18n/InterfaceStrings.h"
#include "settings/KeyValueLines.h"

namespace veltrix {

// A language file (*.lng): key=value lines, keys compared without regard to
// ASCII case, the first line of a key winning, values trimmed of blanks and
// control characters; other lines are ignored. Slot keys are three digits,
// "001" ... "156", and "900" ... "999" for our own slots.
class LanguageFile {
 public:
  static constexpr int LastSlot = 156;
  static constexpr int OwnFirstSlot = InterfaceStrings::OwnFirstSlot;
  static constexpr int OwnLastSlot = InterfaceStrings::OwnLastSlot;

  explicit LanguageFile(std::string_view bytes);

  bool HasNoLines() const { return lines_.HasNoLines(); }

  // True when `program` is "vtx" (exact case) and `version` begins with "3".
  bool IsForThisProgram() const;

  // The trimmed value of `key`; empty when the file has no such line.
  std::string Value(std::string_view key) const;

  // The trimmed value of `key` from a line other than the file's first one;
  // false when there is none. (`lang` and `cp` are looked up this way.)
  bool FindAfterFirstLine(std::string_view key, std::string& value) const;

  // The text for `slot` (1 ... 156, or an own slot); empty when missing.
  std::string SlotText(int slot) const;

 private:
  KeyValueLines lines_;
};

// `text` without leading and trailing blanks and control characters.
std::string TrimLanguageValue(std::string_view text);

}  // namespace veltrix
