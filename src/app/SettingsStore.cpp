/*
 * Reads and writes the program's settings file and applies the stored process priority.
 * LoadSettings reads the file once, merges a start-up folder and the stored Dir keys into the
 * project's address bar list, and passes the window-side effects to the SettingsWindowHooks calls
 * in a fixed order. SaveSettings first makes sure the configuration folder exists, and
 * SaveSettingsTo rewrites only the settings section over the old text. The address bar list is
 * matched without regard to case, and each stored entry carries a trailing separator.
 */
#include "app/SettingsStore.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/ProcessPriority.h"
#include "platform/UserFolders.h"
#include "settings/IndexIni.h"
#include "settings/IniWriter.h"
#include "settings/SettingChoices.h"
#include "settings/SettingKeys.h"

namespace veltrix {
namespace {

bool InAddressBar(const std::vector<std::string>& list, std::string_view folder) {
  for (const std::string& entry : list) {
    // Entries differing only in case, such as "/Data/" and "/data/", count as the same folder.
    if (EqualsNoCase(entry, folder)) return true;
  }
  return false;
}

// The folder of `path`, ending in the separator.
std::string ParentFolder(const std::string& path) {
  const auto slash = path.rfind(NativeSeparator());
  // Returns empty when the path has no separator, which SaveSettings treats as failure.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void SettingsWindowHooks::ApplyPriority(std::int64_t priority) { ApplyStoredPriority(priority); }

void ResetSettings(Settings& settings) {
  settings = Settings{};
  // Every field takes its struct default first; only the start folder needs a runtime lookup.
  settings.PathProjectFile = DocumentsFolder();
}

void ApplyStoredPriority(std::int64_t priority) {
  const PriorityClass wanted = PriorityClassOf(PriorityChoiceOf(priority));
  // The call is skipped only when both the wanted class and the current class are normal; idle or
  // high is always set again.
  if (wanted == PriorityClass::Normal && CurrentPriorityClass() == PriorityClass::Normal) return;
  SetPriorityClass(wanted);
}

bool LoadSettings(Settings& settings, Project& project, const std::string& programFolder,
                  const std::string& startupArgument, SettingsWindowHooks& hooks) {
  std::string bytes;
  // Returns before any field or list has been changed.
  if (!ReadWholeFile(IndexIniPath(programFolder), bytes)) return false;
  const KeyValueLines lines = ReadIndexIniLines(bytes);
  std::vector<std::string>& addressBar = project.AddressBar;

  project.ProjectFolder.clear();
  if (!startupArgument.empty() && DirectoryExists(startupArgument)) {
    const std::string folder = WithTrailingSeparator(startupArgument);
    // Inserted at the front, so the start-up folder comes before the stored Dir entries.
    if (!InAddressBar(addressBar, folder)) addressBar.insert(addressBar.begin(), folder);
    project.ProjectFolder = folder;
  }

  ReadSettingsFields(lines, settings);

  for (int number = 1; number <= AddressBarKeyCount; ++number) {
    const std::string value = lines.Value(AddressBarKey(number));
    // The first empty value ends the reading, so a gap at DirN hides every later key.
    if (value.empty()) break;
    // The cap counts entries already in the list, the start-up folder included.
    if (addressBar.size() >= static_cast<std::size_t>(AddressBarKeyCount)) break;
    // A missing folder is skipped, but reading goes on with the next key.
    if (!DirectoryExists(value)) continue;
    const std::string folder = WithTrailingSeparator(value);
    if (!InAddressBar(addressBar, folder)) addressBar.push_back(folder);
  }
  hooks.AddressBarFilled();
  hooks.RecentProjectsRead();
  hooks.ApplyPriority(settings.Priority);

  // Only ProjectFolder is cleared; the entry already added to the address bar stays.
  if (!project.ProjectFolder.empty() && !FolderHasEntries(project.ProjectFolder)) {
    project.ProjectFolder.clear();
  }

  hooks.PlaceWindow({settings.Top, settings.Left, settings.Width, settings.Height});
  return true;
}

bool SaveSettings(const Settings& settings, const std::vector<std::string>& addressBar,
                  const std::string& programFolder) {
  const std::string path = IndexIniPath(programFolder);
  const std::string folder = ParentFolder(path);
  if (folder.empty() || !CreateFolderTree(folder)) return false;
  return SaveSettingsTo(path, settings, addressBar);
}

bool SaveSettingsTo(const std::string& path, const Settings& settings,
                    const std::vector<std::string>& addressBar) {
  std::string existing;
  if (FileExists(path)) {
    // Writing without the old text would lose the keys we do not know.
    if (!ReadWholeFile(path, existing)) return false;
  } else if (DirectoryExists(path)) {
    return false;
  }

  IniSectionUpdate update;
  update.Section = SettingsSection;
  for (const SettingKey& key : PersistedSettingKeys()) {
    // Keys follow the order of PersistedSettingKeys, and each one serialises its own field.
    update.Values.emplace_back(std::string(key.Name), key.Write(settings));
  }
  int number = 1;
  for (; number <= AddressBarKeyCount && number <= static_cast<int>(addressBar.size()); ++number) {
    update.Values.emplace_back(AddressBarKey(number),
                               WithTrailingSeparator(addressBar[number - 1]));
  }
  // Example: a list of 3 writes Dir1 to Dir3 and deletes Dir4 onward, so a longer older list
  // leaves no stale keys.
  for (; number <= AddressBarKeyCount; ++number)
    update.DeletedKeys.push_back(AddressBarKey(number));

  // The old text, with only the settings section updated, replaces the file in a single atomic
  // write.
  return WriteFileAtomically(path, UpdateIniSection(existing, update));
}

}  // namespace veltrix
