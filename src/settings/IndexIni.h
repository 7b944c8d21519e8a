#pragma once

#include <string>
#include <string_view>

#include "settings/KeyValueLines.h"
#include "settings/Settings.h"

namespace veltrix {

// The section SaveSettings writes into. Reading ignores sections.
inline constexpr std::string_view SettingsSection = "Parameters for Veltrix";

// Where index.ini lives: beside the program while `programFolder` is
// writable (a build tree, a portable copy), else in the user's configuration
// folder (~/.config/veltrix/index.ini).
std::string IndexIniPath(const std::string& programFolder);

// The lines of an index.ini text with every key the program reads collected
// (the persisted settings and Dir1 ... Dir10).
KeyValueLines ReadIndexIniLines(std::string_view bytes);

// Puts every persisted setting of `lines` into `settings` by its key's rule
// (SettingKey); a key without a line is read as an empty value. Touches
// nothing but `settings`: the address bar, the recent-project menu, the
// process priority and the window are LoadSettings' business.
void ReadSettingsFields(const KeyValueLines& lines, Settings& settings);

}  // namespace veltrix
