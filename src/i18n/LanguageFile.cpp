/*
 * Wraps the key=value lines of a language file, giving KeyValueLines the list of keys worth
 * keeping: six header keys plus every three-digit slot key. Values are trimmed as they are read
 * out, and SlotText refuses numbers outside both slot ranges before building a key.
 */
#include "i18n/LanguageFile.h"

#include <cstdio>
#include <vector>

namespace veltrix {
namespace {

std::string SlotKey(int slot) {
  char key[8];
  // Pads to three digits, so slot 7 becomes key "007".
  std::snprintf(key, sizeof key, "%03d", slot);
  return key;
}

std::vector<std::string> WantedKeys() {
  std::vector<std::string> keys{"program", "version", "lang", "cp", "name", "email"};
  for (int slot = 1; slot <= LanguageFile::LastSlot; ++slot) keys.push_back(SlotKey(slot));
  for (int slot = LanguageFile::OwnFirstSlot; slot <= LanguageFile::OwnLastSlot; ++slot) {
    keys.push_back(SlotKey(slot));
  }
  return keys;
}

// Every byte up to space counts, so tabs and CR go; UTF-8 bytes above 0x7F stay.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string TrimLanguageValue(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return std::string(text);
}

LanguageFile::LanguageFile(std::string_view bytes) : lines_(bytes, WantedKeys()) {}

bool LanguageFile::IsForThisProgram() const {
  return Value("program") == "vtx" && Value("version").starts_with('3');
}

std::string LanguageFile::Value(std::string_view key) const {
  const std::string* value = lines_.Find(key);
  return value != nullptr ? TrimLanguageValue(*value) : std::string();
}

bool LanguageFile::FindAfterFirstLine(std::string_view key, std::string& value) const {
  const std::string* found = lines_.FindAfterFirstLine(key);
  if (found == nullptr) return false;
  value = TrimLanguageValue(*found);
  return true;
}

std::string LanguageFile::SlotText(int slot) const {
  const bool own = slot >= OwnFirstSlot && slot <= OwnLastSlot;
  // Own slots pass though they lie above LastSlot; 0, negatives and the gap between the ranges
  // give empty text without a lookup.
  if (!own && (slot < 1 || slot > LastSlot)) return {};
  return Value(SlotKey(slot));
}

}  // namespace veltrix
