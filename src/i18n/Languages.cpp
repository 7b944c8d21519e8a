/*
 * Finds the language files in the program's Languages folder and loads one into the interface
 * strings. ScanLanguageFiles keeps each readable .lng file whose header names this program and
 * version, filling the parallel file and display-name lists and picking settings.Language from the
 * installer's cp id; ApplyLanguage later resets the strings to English, overlays the chosen file's
 * non-empty slots and lets the window refresh its captions. Language values that are not plain
 * file names never become paths.
 */
#include "i18n/Languages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/Text.h"
#include "i18n/LanguageFile.h"
#include "platform/Files.h"
#include "platform/InstallerLanguage.h"

namespace veltrix {
namespace {

constexpr std::string_view kExtension = ".lng";

// Names compared case-insensitively with ASCII folding, ties by bytes.
bool NameLess(const std::string& a, const std::string& b) {
  const std::string lowerA = ToLowerAscii(a);
  const std::string lowerB = ToLowerAscii(b);
  // Folding alone would tie "De.lng" and "de.lng"; the byte comparison breaks the tie.
  return lowerA != lowerB ? lowerA < lowerB : a < b;
}

// Names of the regular files (links followed) in `folder` ending in ".lng"
// in any case, sorted by name.
std::vector<std::string> LanguageFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  // A missing folder yields no names, leaving only English (internal).
  if (error) return names;
  for (auto entry = std::filesystem::begin(entries); entry != std::filesystem::end(entries);
       entry.increment(error)) {
    // An error while advancing stops the scan but keeps the names found so far.
    if (error) break;
    std::string name = entry->path().filename().string();
    // A file named just ".lng" is skipped; the suffix is compared without case, so "German.LNG"
    // counts.
    if (name.size() <= kExtension.size() ||
        !EqualsNoCase(name.substr(name.size() - 4), kExtension)) {
      continue;
    }
    // Drops folders and broken links whose names end in .lng.
    if (FileExists(folder + name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), NameLess);
  return names;
}

// A Language value is a base name inside the Languages folder; anything that
// would lead elsewhere counts as no file.
bool IsPlainFileName(std::string_view name) {
  // The three-byte view includes a NUL, so an embedded NUL is refused along with both separators.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::string LanguagesFolder(const std::string& programFolder) {
  return programFolder + "Languages" + NativeSeparator();
}

std::string LanguageFilePath(const std::string& programFolder, std::string_view language) {
  if (!IsPlainFileName(language)) return {};
  return LanguagesFolder(programFolder) + std::string(language) + std::string(kExtension);
}

void ScanLanguageFiles(LanguageState& languages, Settings& settings,
                       const std::string& programFolder) {
  ScanLanguageFiles(languages, settings, programFolder, ReadInstallerLanguage());
}

void ScanLanguageFiles(LanguageState& languages, Settings& settings,
                       const std::string& programFolder, const std::string& installerLanguage) {
  languages.InstallerLanguage = installerLanguage;
  // Each scan rebuilds both lists from the English entry alone, keeping them parallel.
  languages.LanguageFiles.assign(1, std::string(EnglishInternal));
  languages.LanguageNames.assign(1, std::string(EnglishInternal));

  const std::string folder = LanguagesFolder(programFolder);
  for (const std::string& name : LanguageFileNames(folder)) {
    std::string bytes;
    if (!ReadWholeFile(folder + name, bytes)) continue;
    const LanguageFile file(bytes);
    if (!file.IsForThisProgram()) continue;

    const std::string baseName = name.substr(0, name.size() - kExtension.size());
    languages.LanguageFiles.push_back(baseName);

    std::string value;
    if (!installerLanguage.empty() && file.FindAfterFirstLine("cp", value) &&
        value == installerLanguage) {
      settings.Language = baseName;
    }
    if (file.FindAfterFirstLine("lang", value)) {
      // "Deutsch.lng" with lang "German" is listed as "Deutsch - German".
      languages.LanguageNames.push_back(baseName + " - " + value);
    } else {
      languages.LanguageNames.push_back(baseName);
    }
  }
}

void ApplyLanguage(InterfaceStrings& strings, LanguageState& languages, Settings& settings,
                   const std::string& programFolder, const ApplyCaptionsHook& applyCaptions) {
  // Starting from English each time makes slots a file omits show English, not the previous
  // language's text.
  strings.ResetToEnglish();
  languages.TranslatorName.clear();
  languages.TranslatorEmail.clear();

  // A reference, so the fallback below writes into the settings themselves.
  std::string& language = settings.Language;
  if (language != EnglishInternal) {
    std::string bytes;
    if (!IsPlainFileName(language) ||
        !ReadWholeFile(LanguagesFolder(programFolder) + language + std::string(kExtension),
                       bytes)) {
      language = EnglishInternal;
    } else if (const LanguageFile file(bytes); !file.HasNoLines() && file.IsForThisProgram()) {
      languages.TranslatorName = file.Value("name");
      languages.TranslatorEmail = file.Value("email");
      const auto take = [&](int slot) {
        std::string text = file.SlotText(slot);
        // A blank "012=" line is skipped, so slot 12 keeps English.
        if (!text.empty()) strings.Set(slot, std::move(text));
      };
      for (int slot = 1; slot <= LanguageFile::LastSlot; ++slot) take(slot);
      // Our own slots: a file without them leaves their English texts.
      for (int slot = LanguageFile::OwnFirstSlot; slot <= LanguageFile::OwnLastSlot; ++slot) {
        take(slot);
      }
    }
  }
  // Runs after every branch above, fallbacks included, so captions match the strings just set.
  if (applyCaptions) applyCaptions();
}

}  // namespace veltrix
