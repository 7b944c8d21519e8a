#include "cli/SettingsOptions.h"

#include <ostream>
#include <string>

#include "platform/Files.h"
#include "settings/IndexIni.h"
#include "settings/SettingKeys.h"

namespace veltrix::cli {

int ApplySettingsOptions(veltrix::AppState& state, const veltrix::cli::CliOptions& options,
                         std::ostream& err) {
  if (options.settingsFile) {
    std::string bytes;
    if (!ReadWholeFile(*options.settingsFile, bytes)) {
      err << "veltrix-cli: cannot read the settings file \"" << *options.settingsFile << "\"\n";
      return ExitError;
    }
    ReadSettingsFields(ReadIndexIniLines(bytes), state.settings);
  }

  for (const std::string& assignment : options.set) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
      err << "veltrix-cli: --set expects KEY=VALUE, got \"" << assignment << "\"\n";
      return ExitUsage;
    }
    const std::string_view key = std::string_view(assignment).substr(0, equals);
    const std::string_view value = std::string_view(assignment).substr(equals + 1);
    if (IsAddressBarKey(key)) continue;
    const SettingKey* setting = FindSettingKey(key);
    if (setting == nullptr) {
      err << "veltrix-cli: unknown setting \"" << key << "\" in --set\n";
      return ExitUsage;
    }
    setting->Read(state.settings, value);
  }
  return ExitDone;
}

}  // namespace veltrix::cli
