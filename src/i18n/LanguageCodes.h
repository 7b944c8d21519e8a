#pragma once

#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace veltrix {

// A language as generated documents name it: the tag of an HTML page's
// `lang` and the Windows locale number and name of an HTML Help project.
struct LanguageCode {
  std::string_view Tag;      // "de"
  int Locale = 0;            // 0x407
  std::string_view HhpName;  // "German (Germany)"
};

// The code of Windows locale number `locale` (a language file's cp value);
// English (United States) for a number the table does not know.
const LanguageCode& LanguageCodeOfLocale(long long locale);

// The code of the interface language in force: English for English
// (internal), else the cp value of settings.Language's file in the program's
// Languages folder. A file that cannot be read or has no usable cp value
// counts as English.
const LanguageCode& InterfaceLanguageCode(const Settings& settings,
                                          const std::string& programFolder);

}  // namespace veltrix
