// libFuzzer target for the index.ini reader and writer and the language file
// reader. Not part of the normal build; for example:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/settings_fuzz.cpp src/settings/*.cpp src/i18n/*.cpp src/project/Text.cpp \
//     src/platform/{Files,FolderAccess,UserFolders,ProcessPriority,InstallerLanguage}_posix.cpp -o
//     settings_fuzz
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "i18n/LanguageFile.h"
#include "settings/IndexIni.h"
#include "settings/IniWriter.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  veltrix::Settings settings;
  veltrix::ReadSettingsFields(veltrix::ReadIndexIniLines(bytes), settings);

  veltrix::IniSectionUpdate update;
  update.Section = veltrix::SettingsSection;
  for (const veltrix::SettingKey& key : veltrix::PersistedSettingKeys()) {
    update.Values.emplace_back(std::string(key.Name), key.Write(settings));
  }
  update.DeletedKeys = {"Dir1", "Dir2"};
  const std::string written = veltrix::UpdateIniSection(bytes, update);

  veltrix::Settings again;
  veltrix::ReadSettingsFields(veltrix::ReadIndexIniLines(written), again);

  const veltrix::LanguageFile language(bytes);
  if (language.IsForThisProgram()) {
    for (int slot = 1; slot <= veltrix::LanguageFile::LastSlot; ++slot) language.SlotText(slot);
  }
  return 0;
}
