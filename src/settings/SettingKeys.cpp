/*
 * Builds two fixed tables of SettingKey entries, each pairing a key name with a reader and a
 * writer. One table holds the index.ini keys, the other the settings only the command line may
 * set. Readers and writers are function templates instantiated per Settings member pointer, so one
 * template body serves every field of a kind. The macros create each entry by turning the field
 * name into the key name. FindSettingKey searches both tables by name, and the Dir address bar
 * keys stay outside them, recognised by IsAddressBarKey.
 */
#include "settings/SettingKeys.h"

#include <array>
#include <cstdint>
#include <utility>

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"
#include "settings/SettingLists.h"

namespace veltrix {
namespace {

// A default-constructed Settings that readers take fallback values from, so a bad geometry or list
// position yields the initialiser default rather than whatever the field held before.
const Settings kDefaults;

using StringField = std::string Settings::*;
using FlagField = bool Settings::*;
using NumberField = std::int64_t Settings::*;
using ListFunction = std::span<const std::string_view> (*)();

template <StringField Field>
void ReadText(Settings& settings, std::string_view value) {
  // An empty value, meaning no line for the key, leaves the field as it was, so defaults survive a
  // missing key.
  if (!value.empty()) settings.*Field = value;
}

template <StringField Field>
std::string WriteText(const Settings& settings) {
  return settings.*Field;
}

template <FlagField Field>
void ReadFlag(Settings& settings, std::string_view value) {
  // Only the first character counts: "1" and "10" turn the flag on, while "0", "yes" and "true"
  // turn it off.
  if (!value.empty()) settings.*Field = value.front() == '1';
}

template <FlagField Field>
std::string WriteFlag(const Settings& settings) {
  return settings.*Field ? "1" : "0";
}

template <NumberField Field>
void ReadNumber(Settings& settings, std::string_view value) {
  long long number = 0;
  // When ParseNumber rejects the text, the field keeps its previous value.
  if (ParseNumber(value, number)) settings.*Field = number;
}

template <NumberField Field>
std::string WriteNumber(const Settings& settings) {
  return std::to_string(settings.*Field);
}

// A list position; its text follows it.
template <NumberField Field, StringField TextField, ListFunction List>
void ReadListPosition(Settings& settings, std::string_view value) {
  long long number = 0;
  // An unparsable position changes neither the position nor its text.
  if (!ParseNumber(value, number)) return;
  settings.*Field = number;
  // The text follows the new position: TextSize 4 gives TextSizeText "12", while 99 keeps position
  // 99 but sets the text to the default "10".
  settings.*TextField = ListText(List(), number, kDefaults.*TextField);
}

// Window geometry: an invalid value gives the fixed default, not the
// value before.
template <NumberField Field>
void ReadGeometry(Settings& settings, std::string_view value) {
  long long number = 0;
  // Unlike ReadNumber, a failed parse resets the field: an invalid Width becomes 772 even if the
  // field held 900.
  settings.*Field = ParseNumber(value, number) ? number : kDefaults.*Field;
}

void ReadEncoding(Settings& settings, std::string_view value) {
  // Values shorter than four characters, the empty value among them, keep the current Encoding.
  if (value.size() >= 4) settings.Encoding = value;
}

void ReadPriority(Settings& settings, std::string_view value) {
  long long number = 0;
  // Text that fails to parse or a number above 2 becomes 1 (normal); "5" gives 1.
  settings.Priority = (ParseNumber(value, number) && number <= 2) ? number : 1;
}

void ReadPathProjectFile(Settings& settings, std::string_view value) {
  // The folder is checked on disk when the key is read; a value naming no existing folder falls
  // back to the documents folder.
  settings.PathProjectFile =
      DirectoryExists(std::string(value)) ? std::string(value) : DocumentsFolder();
}

// The words IndexStyle takes; any other value keeps the field.
constexpr std::array<std::pair<std::string_view, IndexPageStyle>, 2> kIndexStyles{{
    {"classic", IndexPageStyle::Classic},
    {"modern", IndexPageStyle::Modern},
}};

void ReadIndexStyle(Settings& settings, std::string_view value) {
  for (const auto& [word, style] : kIndexStyles) {
    // The comparison ignores case, so "Modern" and "MODERN" both select Modern; the two words
    // differ, so at most one can match.
    if (EqualsNoCase(value, word)) settings.IndexStyle = style;
  }
}

std::string WriteIndexStyle(const Settings& settings) {
  for (const auto& [word, style] : kIndexStyles) {
    if (settings.IndexStyle == style) return std::string(word);
  }
  // Reached only if IndexStyle holds a value missing from kIndexStyles, in which case "classic" is
  // written.
  return std::string(kIndexStyles[0].first);
}

template <std::size_t Index>
void ReadPathFile(Settings& settings, std::string_view value) {
  // Unlike ReadText, an empty value clears the entry.
  settings.PathFile[Index] = value;
}

template <std::size_t Index>
std::string WritePathFile(const Settings& settings) {
  return settings.PathFile[Index];
}

// Each macro turns the field name into the key name, so renaming a Settings field also renames its
// index.ini key.
#define VELTRIX_TEXT(name) \
  SettingKey { #name, ReadText < &Settings::name>, WriteText < &Settings::name> }
#define VELTRIX_FLAG(name) \
  SettingKey { #name, ReadFlag < &Settings::name>, WriteFlag < &Settings::name> }
#define VELTRIX_NUMBER(name) \
  SettingKey { #name, ReadNumber < &Settings::name>, WriteNumber < &Settings::name> }
// Pairs the position field with the field named by appending Text (FrameWidth with
// FrameWidthText), and writes only the position back.
#define VELTRIX_LIST(name, list)                                             \
  SettingKey {                                                               \
#name, ReadListPosition < &Settings::name, &Settings::name##Text, list>, \
        WriteNumber < &Settings::name>                                       \
  }
#define VELTRIX_GEOMETRY(name) \
  SettingKey { #name, ReadGeometry < &Settings::name>, WriteNumber < &Settings::name> }
// Key numbers start at 1 and array indices at 0: PathFile1 is PathFile[0].
#define VELTRIX_PATH_FILE(number, index) \
  SettingKey { "PathFile" #number, ReadPathFile<index>, WritePathFile<index> }

// std::array deduces its size from the initialiser list, so adding or removing an entry needs no
// count change here.
const std::array kPersisted{
    VELTRIX_TEXT(Language),
    VELTRIX_TEXT(Active),
    VELTRIX_TEXT(Inactive),
    VELTRIX_TEXT(Visit),
    VELTRIX_TEXT(TextColor),
    VELTRIX_TEXT(Background),
    VELTRIX_TEXT(Previous),
    VELTRIX_TEXT(Contents),
    VELTRIX_TEXT(Next),
    VELTRIX_TEXT(BgImage),
    VELTRIX_FLAG(AddGraphicalLinks),
    VELTRIX_FLAG(UseTitle),
    VELTRIX_FLAG(UseHead),
    VELTRIX_FLAG(UseName),
    VELTRIX_FLAG(ShowTips),
    VELTRIX_FLAG(UseDropList),
    VELTRIX_FLAG(UseImage),
    VELTRIX_FLAG(AutoBrowse),
    VELTRIX_FLAG(LinkUnder),
    VELTRIX_FLAG(DeleteIFrame),
    VELTRIX_FLAG(AddLinksLeftTop),
    VELTRIX_FLAG(AddLinksTop),
    VELTRIX_FLAG(AddLinksBottom),
    VELTRIX_FLAG(Correct),
    VELTRIX_FLAG(AddLinksLeft),
    VELTRIX_FLAG(AddLinksCenter),
    VELTRIX_FLAG(AddLinksCenterTop),
    VELTRIX_FLAG(RememberAddress),
    VELTRIX_FLAG(CloseProgram),
    VELTRIX_FLAG(SyncWrites),
    SettingKey{"Encoding", ReadEncoding, WriteText<&Settings::Encoding>},
    SettingKey{"PathProjectFile", ReadPathProjectFile, WriteText<&Settings::PathProjectFile>},
    VELTRIX_PATH_FILE(1, 0),
    VELTRIX_PATH_FILE(2, 1),
    VELTRIX_PATH_FILE(3, 2),
    VELTRIX_PATH_FILE(4, 3),
    VELTRIX_NUMBER(OpenPanel),
    VELTRIX_LIST(FrameWidth, FrameWidthList),
    VELTRIX_LIST(TextSize, TextSizeList),
    VELTRIX_NUMBER(ImageFolders),
    VELTRIX_NUMBER(ImageTopics),
    VELTRIX_LIST(FontName, FontNameList),
    VELTRIX_NUMBER(Tip),
    VELTRIX_LIST(HeadingFontSize, HeadingFontSizeList),
    VELTRIX_NUMBER(Picture),
    SettingKey{"Priority", ReadPriority, WriteNumber<&Settings::Priority>},
    SettingKey{"IndexStyle", ReadIndexStyle, WriteIndexStyle},
    VELTRIX_FLAG(Chm),
    VELTRIX_FLAG(CleanTitles),
    VELTRIX_TEXT(Exclude),
    VELTRIX_FLAG(FolderPages),
    VELTRIX_GEOMETRY(Top),
    VELTRIX_GEOMETRY(Left),
    VELTRIX_GEOMETRY(Width),
    VELTRIX_GEOMETRY(Height),
};

// No index.ini line exists for these; they are reached only through RuntimeSettingKeys and
// FindSettingKey.
const std::array kRuntime{
    VELTRIX_TEXT(IndexFileName),    VELTRIX_TEXT(FramesetFileName), VELTRIX_TEXT(HhcFileName),
    VELTRIX_FLAG(AddLinksRightTop), VELTRIX_FLAG(AddLinksRight),
};

#undef VELTRIX_TEXT
#undef VELTRIX_FLAG
#undef VELTRIX_NUMBER
#undef VELTRIX_LIST
#undef VELTRIX_GEOMETRY
#undef VELTRIX_PATH_FILE

}  // namespace

std::span<const SettingKey> PersistedSettingKeys() { return kPersisted; }
std::span<const SettingKey> RuntimeSettingKeys() { return kRuntime; }

const SettingKey* FindSettingKey(std::string_view name) {
  for (const SettingKey& key : kPersisted) {
    // The persisted table is searched first, so a name present in both tables would resolve to the
    // persisted entry.
    if (EqualsNoCase(key.Name, name)) return &key;
  }
  for (const SettingKey& key : kRuntime) {
    if (EqualsNoCase(key.Name, name)) return &key;
  }
  return nullptr;
}

// No range check is made: AddressBarKey(0) gives "Dir0".
std::string AddressBarKey(int number) { return "Dir" + std::to_string(number); }

bool IsAddressBarKey(std::string_view name) {
  // Builds each candidate name in turn and compares it without case, so "dir3" matches while
  // "Dir11" and "Dir01" do not.
  for (int number = 1; number <= AddressBarKeyCount; ++number) {
    if (EqualsNoCase(name, AddressBarKey(number))) return true;
  }
  return false;
}

}  // namespace veltrix
