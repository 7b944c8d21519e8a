#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace veltrix {

// How one key is read into and written from Settings. `Read` gets the value
// as a settings line gives it (empty when the file has no line for the key)
// and applies that key's rule:
//   text    a non-empty value replaces the field
//   colour  as text, without validation
//   flag    empty keeps the field; on when the first character is "1"
//   number  digits 0-9 alone, at most 2147483647, replace the field
// plus the special rules of Encoding (at least four characters), Priority
// (0-2, anything else 1), IndexStyle ("classic" or "modern" in any case;
// anything else keeps the field), Top/Left/Width/Height (4, 4, 772, 580 when
// invalid), PathProjectFile (an existing folder, else the documents folder),
// PathFile1-4 (taken as they are) and the four list positions, which also
// set their list text (a position outside its list: the default text).
struct SettingKey {
  std::string_view Name;
  void (*Read)(Settings& settings, std::string_view value);
  std::string (*Write)(const Settings& settings);
};

// The keys index.ini stores, in the order the file is written: Language ...
// Priority, IndexStyle, Chm, CleanTitles, Exclude, FolderPages, then Top, Left, Width, Height. The
// Dir keys of the address bar are handled apart (AddressBarKey).
std::span<const SettingKey> PersistedSettingKeys();

// Settings without an index.ini key that the command line may still set:
// IndexFileName, FramesetFileName, HhcFileName (texts), AddLinksRightTop,
// AddLinksRight (flags).
std::span<const SettingKey> RuntimeSettingKeys();

// The key of either table named `name` (ASCII case-insensitive); nullptr
// when there is none.
const SettingKey* FindSettingKey(std::string_view name);

// The most address bar entries index.ini keeps, as Dir1 ... Dir10.
inline constexpr int AddressBarKeyCount = 10;

// "Dir" followed by `number` in decimal.
std::string AddressBarKey(int number);

// True for Dir1 ... Dir10 in any case.
bool IsAddressBarKey(std::string_view name);

}  // namespace veltrix
