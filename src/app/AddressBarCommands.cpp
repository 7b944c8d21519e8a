/*
 * Commands behind the address bar. GoToAddress opens the folder that AddressText names through
 * ReopenFolder, StepAddress moves the shown text through the AddressBar list, and
 * ClearAddressHistory shortens that list. Each change to the shown text or the list bumps
 * Revisions.AddressBar, which tells the view to redraw. PositionOf finds entries ignoring case,
 * either as typed or in their WithTrailingSeparator form.
 */
#include "app/AddressBarCommands.h"

#include "app/FolderCommands.h"
#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/FolderPath.h"
#include "project/FolderScan.h"

namespace veltrix {
namespace {

// Gives the first entry that matches ignoring case, either as the text is given or with
// WithTrailingSeparator applied, so a typed folder still finds a stored one.
std::optional<std::size_t> PositionOf(const std::vector<std::string>& list, std::string_view text) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (EqualsNoCase(list[i], text) || EqualsNoCase(list[i], WithTrailingSeparator(text))) return i;
  }
  return std::nullopt;
}

void ShowEntry(Project& project, std::size_t index) {
  // An index past the end shows empty text; for example, index 0 of an empty list.
  project.AddressText = index < project.AddressBar.size() ? project.AddressBar[index] : "";
  ++project.Revisions.AddressBar;
}

}  // namespace

void GoToAddress(AppState& state) {
  Project& project = state.project;
  if (state.Busy || !project.AddressBarArmed) return;
  const std::string text = project.AddressText;
  if (text.empty() || !FolderHasEntries(text)) {
    state.ui->ShowMessage(InsertName(state.strings[Slot::FolderDoesNotExist], text),
                          MessageIcon::None);
    // The position is taken before the erase, so it counts in the old list. The check below makes
    // sure the shrunk list still reaches position-1; for example, text at position 3 with only 2
    // entries left falls back to the first entry.
    const std::optional<std::size_t> position = PositionOf(project.AddressBar, text);
    if (project.AddressBar.size() > 1) {
      std::erase_if(project.AddressBar,
                    [](const std::string& entry) { return !FolderHasEntries(entry); });
    }
    if (position && *position >= 1 && project.AddressBar.size() >= *position) {
      ShowEntry(project, *position - 1);
      project.ProjectFolder = project.AddressText;
      ReopenFolder(state);
    } else {
      ShowEntry(project, 0);
    }
    return;
  }
  const std::string folder = NormalisedFolder(text);
  // The program's own folder returns here without opening anything.
  if (folder == WithTrailingSeparator(state.ProgramFolder)) return;
  project.ProjectFolder = folder;
  ReopenFolder(state);
}

void StepAddress(AppState& state, int step) {
  Project& project = state.project;
  if (state.Busy || project.AddressBar.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(project.AddressBar.size());
  const std::optional<std::size_t> position = PositionOf(project.AddressBar, project.AddressText);
  std::ptrdiff_t next = 0;
  if (position) {
    // Adding count turns the C++ negative remainder into a valid index. For example, position 0,
    // step -1, count 3 gives (-1 % 3 + 3) % 3 = 2, the last entry.
    next = ((static_cast<std::ptrdiff_t>(*position) + step) % count + count) % count;
  } else {
    next = step < 0 ? count - 1 : 0;
  }
  ShowEntry(project, static_cast<std::size_t>(next));
}

void ClearAddressHistory(AppState& state) {
  Project& project = state.project;
  if (project.AddressBar.size() < 2) return;
  project.AddressBar.resize(1);
  ++project.Revisions.AddressBar;
}

}  // namespace veltrix
