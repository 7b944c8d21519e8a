/*
 * Builds the status bar's texts and decides whether the processing picture shows.
 * UpdateProcessingIndicator recomputes that decision from the settings and the output kind, bumps
 * the Options revision only when the decision changes, and writes panel 2 only when asked to.
 */
#include "app/StatusBar.h"

#include "i18n/StringSlots.h"
#include "project/FolderScan.h"

namespace veltrix {

std::string AddressStatusText(const AppState& state) {
  const std::string& folder = state.project.ProjectFolder;
  if (folder.empty() || !state.settings.RememberAddress) {
    return state.strings[Slot::OpenedFolder] + " " + state.strings[Slot::FolderNotSelected];
  }
  return StatusPathText(state.strings[Slot::OpenedFolder], folder);
}

bool ProcessingIndicatorWanted(const Settings& settings, OutputKind output) {
  // Either setting alone turns the picture on, whatever the output kind.
  if (settings.DeleteIFrame || settings.Correct) return true;
  const bool linksAdded = settings.AddLinksTop || settings.AddLinksBottom;
  // Added links count only for outputs other than the frameset and HHC.
  return linksAdded && output != OutputKind::Frameset && output != OutputKind::Hhc;
}

std::string ProcessingPanelText(bool shown, const InterfaceStrings& strings) {
  // The six blanks lead even when the picture is hidden, so the panel text is never empty.
  std::string text(6, ' ');
  if (shown) text += strings[Slot::Processing];
  return text;
}

void UpdateProcessingIndicator(AppState& state, ProcessingPanel panel) {
  const bool shown = ProcessingIndicatorWanted(state.settings, state.project.Output);
  // The revision changes only when the decision flips.
  if (shown != state.ProcessingIndicatorShown) {
    state.ProcessingIndicatorShown = shown;
    ++state.project.Revisions.Options;
  }
  if (panel == ProcessingPanel::Write) {
    state.ui->SetStatus(StatusPanel::Processing, ProcessingPanelText(shown, state.strings));
  }
}

}  // namespace veltrix
