/*
 * Finds index.ini and turns its text into settings. ReadIndexIniLines collects each persisted key
 * and each address-bar key, and ReadSettingsFields then reads every persisted key from them.
 */
#include "settings/IndexIni.h"

#include <vector>

#include "platform/FolderAccess.h"
#include "platform/UserFolders.h"
#include "settings/SettingKeys.h"

namespace veltrix {

std::string IndexIniPath(const std::string& programFolder) {
  if (FolderIsWritable(programFolder)) return programFolder + "index.ini";
  return ProgramConfigFolder() + "index.ini";
}

KeyValueLines ReadIndexIniLines(std::string_view bytes) {
  std::vector<std::string> keys;
  for (const SettingKey& key : PersistedSettingKeys()) keys.emplace_back(key.Name);
  for (int number = 1; number <= AddressBarKeyCount; ++number) {
    keys.push_back(AddressBarKey(number));
  }
  return KeyValueLines(bytes, keys);
}

void ReadSettingsFields(const KeyValueLines& lines, Settings& settings) {
  for (const SettingKey& key : PersistedSettingKeys()) {
    const std::string* value = lines.Find(key.Name);
    // A key that has no line still gets its Read call with an empty value.
    key.Read(settings, value != nullptr ? std::string_view(*value) : std::string_view());
  }
}

}  // namespace veltrix
