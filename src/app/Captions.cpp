#include "app/Captions.h"

#include "app/StatusBar.h"
#include "i18n/StringSlots.h"

namespace veltrix {

void ApplyCaptions(AppState& state) {
  Project& project = state.project;
  project.RootCaption = state.strings[Slot::RootCaption];
  if (project.Index.Root != nullptr) {
    project.Index.Root->Text = project.RootCaption;
    ++project.Revisions.IndexTree;
  }
  state.ui->SetStatus(0, AddressStatusText(state));
  state.ui->SetStatus(2, ProcessingPanelText(true, state.strings));
  ++project.Revisions.Captions;
}

}  // namespace veltrix
