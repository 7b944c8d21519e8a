/*
 * Finds the user's folders on POSIX systems from the environment, the password database and the
 * XDG user-dirs file. HomeFolder underlies the rest: UserConfigHome and ProgramConfigFolder build
 * on it. DocumentsFolder combines home and config home through DocumentsFolderIn, which reads
 * user-dirs.dirs via DocumentsEntry and then falls back step by step.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"

namespace veltrix {
namespace {

// The XDG_DOCUMENTS_DIR entry of a user-dirs.dirs text: "$HOME/..." or an
// absolute path in double quotes. Empty when absent or malformed.
std::string DocumentsEntry(std::string_view text, const std::string& home) {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  // Only the first line carrying the key counts: once it is found, a malformed value gives empty
  // instead of a later line being tried.
  for (const std::string& line : SplitLines(text)) {
    std::string_view rest(line);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (!StartsWith(rest, kKey)) continue;
    rest.remove_prefix(kKey.size());
    if (rest.size() < 2 || rest.front() != '"') return {};
    const auto close = rest.find('"', 1);
    if (close == std::string_view::npos) return {};
    std::string_view value = rest.substr(1, close - 1);
    std::string path;
    if (StartsWith(value, "$HOME")) {
      value.remove_prefix(5);
      // With home "/home/u/", "$HOME/Docs" yields "/home/u/Docs"; "$HOMEDocs" is refused because
      // what follows "$HOME" must start with '/'.
      if (!value.empty() && value.front() != '/') return {};
      path = home;
      if (!path.empty() && path.back() == '/') path.pop_back();
      path += value;
    } else if (StartsWith(value, "/")) {
      path = value;
    } else {
      return {};
    }
    return path;
  }
  return {};
}

}  // namespace

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // Only absolute values are taken; a relative $HOME falls through to the password database.
  if (home != nullptr && home[0] == '/') return WithTrailingSeparator(home);
  if (const passwd* entry = ::getpwuid(::getuid());
      entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
    return WithTrailingSeparator(entry->pw_dir);
  }
  return {};
}

std::string DocumentsFolderIn(const std::string& home, const std::string& configHome) {
  std::string text;
  if (!configHome.empty() && ReadWholeFile(configHome + "user-dirs.dirs", text)) {
    const std::string entry = DocumentsEntry(text, home);
    if (!entry.empty() && DirectoryExists(entry)) return WithTrailingSeparator(entry);
  }
  // Both fallbacks rely on `home` ending in a separator; an empty home gives an empty result.
  if (!home.empty() && DirectoryExists(home + "Documents")) return home + "Documents/";
  return home;
}

std::string DocumentsFolder() { return DocumentsFolderIn(HomeFolder(), UserConfigHome()); }

std::string UserConfigHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return WithTrailingSeparator(config);
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return home + ".config/";
}

std::string ProgramConfigFolder() {
  const std::string base = UserConfigHome();
  if (base.empty()) return {};
  return base + "veltrix/";
}

}  // namespace veltrix
