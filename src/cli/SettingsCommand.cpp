#include <ostream>
#include <string>

#include "app/SettingsStore.h"
#include "cli/CliContext.h"
#include "cli/Prepare.h"
#include "settings/SettingKeys.h"

namespace veltrix::cli {

// Lists every key --set accepts as "KEY=VALUE (default: DEFAULT)": the value
// in force after the settings file, --set and the named options.
int RunSettings(CliContext& context) {
  AppState state(context.ui);
  if (const int code = PrepareState(context, state); code != ExitDone) return code;
  Settings defaults;
  ResetSettings(defaults);
  std::string text;
  for (const auto& keys : {PersistedSettingKeys(), RuntimeSettingKeys()}) {
    for (const SettingKey& key : keys) {
      text += key.Name;
      text += '=';
      text += key.Write(state.settings);
      text += " (default: ";
      text += key.Write(defaults);
      text += ")\n";
    }
  }
  context.out << text << std::flush;
  return ExitDone;
}

}  // namespace veltrix::cli
