/*
 * Takes the index root's caption from the loaded strings, then rewrites status panels 0 and 2 and
 * bumps Revisions.Captions so the window relabels its widgets.
 */
#include "app/Captions.h"

#include "app/StatusBar.h"
#include "i18n/StringSlots.h"

namespace veltrix {

void ApplyCaptions(AppState& state) {
  Project& project = state.project;
  project.RootCaption = state.strings[Slot::RootCaption];
  if (project.Index.Root != nullptr) {
    project.Index.Root->Text = project.RootCaption;
    // Without an index root only RootCaption changes and the tree revision stays.
    ++project.Revisions.IndexTree;
  }
  RelabelWindow(state);
}

void RelabelWindow(AppState& state) {
  state.ui->SetStatus(StatusPanel::Path, AddressStatusText(state));
  state.ui->SetStatus(StatusPanel::Processing, ProcessingPanelText(true, state.strings));
  ++state.project.Revisions.Captions;
}

}  // namespace veltrix
