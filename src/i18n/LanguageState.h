#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// The name of the built-in English texts, as Language and as entry 0 of
// both language lists.
inline constexpr std::string_view EnglishInternal = "English (internal)";

// The languages found at start-up and the credits of the current one.
struct LanguageState {
  // Base names of the usable language files; entry 0 is EnglishInternal.
  std::vector<std::string> LanguageFiles{std::string(EnglishInternal)};
  // Parallel to LanguageFiles: the base name, or base name + " - " + the
  // file's lang value.
  std::vector<std::string> LanguageNames{std::string(EnglishInternal)};
  std::string InstallerLanguage;  // language id the installer left; empty when none
  std::string TranslatorName;     // credits of the current file; empty for English
  std::string TranslatorEmail;
};

}  // namespace veltrix
