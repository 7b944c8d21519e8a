// libFuzzer target for the index.ini reader and writer and the language file
// reader. Built with VELTRIX_FUZZ=ON (fuzz/run.sh).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/SettingsStore.h"
#include "i18n/LanguageFile.h"
#include "settings/IndexIni.h"
#include "settings/IniWriter.h"
#include "settings/SettingKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  veltrix::Settings settings;
  // Settings are parsed from arbitrary bytes; the reader has to cope with any input.
  veltrix::ReadSettingsFields(veltrix::ReadIndexIniLines(bytes), settings);

  veltrix::IniSectionUpdate update;
  update.Section = veltrix::SettingsSection;
  // Each persisted key is written back from the settings just read. Dir1 and Dir2 are also listed
  // for deletion, so the writer's delete path runs as well.
  for (const veltrix::SettingKey& key : veltrix::PersistedSettingKeys()) {
    update.Values.emplace_back(std::string(key.Name), key.Write(settings));
  }
  update.DeletedKeys = {"Dir1", "Dir2"};
  const std::string written = veltrix::UpdateIniSection(bytes, update);

  veltrix::Settings again;
  // The writer's output is read again, so the reader also sees text the writer produced.
  veltrix::ReadSettingsFields(veltrix::ReadIndexIniLines(written), again);

  const veltrix::LanguageFile language(bytes);
  // Slot texts are read only when the bytes claim to be a language file for this program; this
  // covers slots 1 through LastSlot.
  if (language.IsForThisProgram()) {
    for (int slot = 1; slot <= veltrix::LanguageFile::LastSlot; ++slot) language.SlotText(slot);
  }
  return 0;
}
