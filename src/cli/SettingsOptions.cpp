/*
 * Applies the settings-related command-line options to state.settings in a fixed order: a settings
 * file, each --set assignment, the flag options, --exclude, the link options, then --style and
 * --chm. Later steps overwrite earlier ones, so a named option such as --link-style wins over a
 * --set of the same field, which wins over the file. ApplyLanguageCaption is a separate step that
 * loads the language's root caption and then puts every other string back to English.
 */
#include "cli/SettingsOptions.h"

#include <ostream>
#include <string>
#include <vector>

#include "base/Text.h"
#include "cli/CommandWords.h"
#include "i18n/Languages.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "settings/IndexIni.h"
#include "settings/SettingKeys.h"

namespace veltrix::cli {
namespace {

int Usage(std::ostream& err, const std::string& message) {
  err << "veltrix-cli: " << message << "\nRun 'veltrix-cli --help' for usage.\n";
  return ExitUsage;
}

// The system's reason is appended only when the read set an error code.
int ReadSettingsFile(const std::string& path, Settings& settings, std::ostream& err) {
  std::string bytes;
  std::error_code error;
  if (!ReadWholeFile(path, bytes, error)) {
    err << "veltrix-cli: cannot read the settings file \"" << path << '"';
    if (error) err << ": " << error.message();
    err << '\n';
    return ExitError;
  }
  ReadSettingsFields(ReadIndexIniLines(bytes), settings);
  return ExitDone;
}

// Persisted keys first, then runtime keys; the list feeds UnknownWordMessage so it can name the
// closest key.
std::vector<std::string_view> SettingKeyNames() {
  std::vector<std::string_view> names;
  for (const SettingKey& key : PersistedSettingKeys()) names.push_back(key.Name);
  for (const SettingKey& key : RuntimeSettingKeys()) names.push_back(key.Name);
  return names;
}

// "none" clears both flags. Otherwise the whole list is checked before either flag is written, so
// a bad word leaves the settings as they were. "top," sets only top, while "top,,bottom" fails on
// its empty word.
int ApplyLinks(const CliOptions& options, Settings& settings, std::ostream& err) {
  if (options.links) {
    bool top = false;
    bool bottom = false;
    std::string_view rest = *options.links;
    if (!EqualsNoCase(rest, "none")) {
      while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view word = rest.substr(0, comma);
        while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        if (EqualsNoCase(word, "top")) {
          top = true;
        } else if (EqualsNoCase(word, "bottom")) {
          bottom = true;
        } else {
          return Usage(err, "--links: expected top, bottom, top,bottom or none, got \"" +
                                *options.links + "\"");
        }
        // With no comma left the loop ends after this word.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      }
    }
    settings.AddLinksTop = top;
    settings.AddLinksBottom = bottom;
  }
  if (options.linkStyle) {
    if (EqualsNoCase(*options.linkStyle, "text")) {
      settings.AddGraphicalLinks = false;
    } else if (EqualsNoCase(*options.linkStyle, "buttons")) {
      settings.AddGraphicalLinks = true;
    } else {
      return Usage(err,
                   "--link-style: expected text or buttons, got \"" + *options.linkStyle + "\"");
    }
  }
  return ExitDone;
}

int ApplyPageOptions(const CliOptions& options, Settings& settings, std::ostream& err) {
  if (options.style) {
    if (EqualsNoCase(*options.style, "classic")) {
      settings.IndexStyle = IndexPageStyle::Classic;
    } else if (EqualsNoCase(*options.style, "modern")) {
      settings.IndexStyle = IndexPageStyle::Modern;
    } else {
      return Usage(err, "--style: expected classic or modern, got \"" + *options.style + "\"");
    }
  }
  // --chm can only turn Chm on; without it the file's or --set value stays.
  if (options.chm) settings.Chm = true;
  return ExitDone;
}

}  // namespace

int ApplySettingsOptions(veltrix::AppState& state, const veltrix::cli::CliOptions& options,
                         std::ostream& err) {
  if (options.settingsFile) {
    if (const int code = ReadSettingsFile(*options.settingsFile, state.settings, err);
        code != ExitDone) {
      return code;
    }
  } else if (const std::string own = IndexIniPath(state.ProgramFolder); FileExists(own)) {
    if (const int code = ReadSettingsFile(own, state.settings, err); code != ExitDone) return code;
  }

  for (const std::string& assignment : options.set) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
      return Usage(err, "--set expects KEY=VALUE, got \"" + assignment + "\"");
    }
    const std::string_view key = std::string_view(assignment).substr(0, equals);
    const std::string_view value = std::string_view(assignment).substr(equals + 1);
    // Address bar keys are skipped before the lookup, so they never reach the unknown-key message.
    if (IsAddressBarKey(key)) continue;
    const SettingKey* setting = FindSettingKey(key);
    if (setting == nullptr) {
      const std::vector<std::string_view> names = SettingKeyNames();
      return Usage(err, "--set: " + UnknownWordMessage("setting", key, names) +
                            " ('veltrix-cli settings' lists every key with its default)");
    }
    // The text was split at the first '=', so the value may hold more: "Exclude=a=b" gives the key
    // Exclude and the value "a=b".
    setting->Read(state.settings, value);
  }
  if (options.cleanTitles) state.settings.CleanTitles = true;
  if (options.folderPages) state.settings.FolderPages = true;
  // --exclude names the whole list, in place of the settings' one.
  if (!options.exclude.empty()) {
    std::string patterns;
    // Repeated --exclude options are joined with ';': "--exclude a --exclude b" gives "a;b".
    for (const std::string& pattern : options.exclude) {
      if (!patterns.empty()) patterns += ';';
      patterns += pattern;
    }
    state.settings.Exclude = patterns;
  }
  if (options.noSync) state.settings.SyncWrites = false;
  if (const int code = ApplyLinks(options, state.settings, err); code != ExitDone) return code;
  return ApplyPageOptions(options, state.settings, err);
}

void ApplyLanguageCaption(veltrix::AppState& state) {
  ApplyLanguage(state.strings, state.languages, state.settings, state.ProgramFolder);
  std::string caption = state.strings[Slot::RootCaption];
  // Reset after the caption is copied out, since the reset replaces it; the caption then goes back
  // in as string 1.
  state.strings.ResetToEnglish();
  state.strings.Set(1, std::move(caption));
}

}  // namespace veltrix::cli
