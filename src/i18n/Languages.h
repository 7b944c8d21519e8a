#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "i18n/InterfaceStrings.h"
#include "i18n/LanguageState.h"
#include "settings/Settings.h"

namespace veltrix {

// Sets every caption of the main window from the interface strings; the
// window supplies it.
using ApplyCaptionsHook = std::function<void()>;

// The folder of the language files: ProgramFolder + "Languages/".
std::string LanguagesFolder(const std::string& programFolder);

// The file of language `language` (a Language value) in the Languages
// folder; empty when the value is not a plain file name.
std::string LanguageFilePath(const std::string& programFolder, std::string_view language);

// Builds languages.LanguageFiles and LanguageNames (entry 0 English
// (internal), then every usable *.lng file of the Languages folder in name
// order) and reads InstallerLanguage from the platform. A file is usable
// when it can be read and its program is "vtx" and its version begins with
// "3"; it is listed as its base name, or base name + " - " + its lang value.
// When the installer left a language and a file's cp value equals it,
// settings.Language becomes that file's base name (the last such file wins).
// A lang or cp line that is the file's first line does not count.
void ScanLanguageFiles(LanguageState& languages, Settings& settings,
                       const std::string& programFolder);

// The same with the installer's language given instead of read.
void ScanLanguageFiles(LanguageState& languages, Settings& settings,
                       const std::string& programFolder, const std::string& installerLanguage);

// Loads the texts of settings.Language into strings and calls
// `applyCaptions` (when set). English texts first; a Language naming no
// readable file (or not a plain file name) falls back to English (internal);
// a file for another program or version leaves the English texts and keeps
// Language. Otherwise the translator credits are taken and every non-empty
// slot value 001-156 and 900-999 replaces its slot.
void ApplyLanguage(InterfaceStrings& strings, LanguageState& languages, Settings& settings,
                   const std::string& programFolder, const ApplyCaptionsHook& applyCaptions = {});

}  // namespace veltrix
