/*
 * Works out which Tab stops qualify in the current state and moves the focus among them with
 * FocusNextControl. When the focus lands on the file list, the list is given a current row.
 */
#include "app/Focus.h"

namespace veltrix {

FocusStopStates FocusStopsOf(const AppState& state) {
  FocusStopStates stops{};
  // While a modal dialog is open, every stop stays off.
  if (state.ModalDialogOpen) return stops;
  const Project& project = state.project;
  const ControlStates& controls = state.controls;
  auto set = [&stops](FocusStop stop, bool on) { stops[static_cast<std::size_t>(stop)] = on; };
  set(FocusStop::AddressBar, !project.AddressBar.empty());
  set(FocusStop::FolderTree, project.Folders.Root != nullptr);
  set(FocusStop::FileList, !project.Files.Rows.empty());
  set(FocusStop::IndexTree, project.Index.Enabled && project.Index.Root != nullptr);
  // The type boxes are consecutive stops starting at HtmlBox, in the order of TypeBoxes.
  for (std::size_t box = 0; box < controls.TypeBoxes.size(); ++box) {
    stops[static_cast<std::size_t>(FocusStop::HtmlBox) + box] = controls.TypeBoxes[box];
  }
  set(FocusStop::FilterButton, controls.FilterButton);
  for (FocusStop radio : {FocusStop::OnlySelectedRadio, FocusStop::AllInFolderRadio,
                          FocusStop::AllWithoutFilesRadio, FocusStop::AllRadio}) {
    set(radio, controls.IndexingRadios);
  }
  for (FocusStop radio : {FocusStop::SinglePageRadio, FocusStop::FramesetRadio, FocusStop::HhcRadio,
                          FocusStop::HhcAndPageRadio}) {
    set(radio, controls.OutputRadios);
  }
  return stops;
}

std::optional<FocusStop> MoveFocus(AppState& state, std::optional<FocusStop> from,
                                   FocusDirection direction) {
  const auto next = FocusNextControl(from, direction, FocusStopsOf(state));
  FileList& files = state.project.Files;
  // An existing current row is kept; only a list without one gets row 0 and a redraw.
  if (next == FocusStop::FileList && !files.Current) {
    files.Current = 0;
    ++state.project.Revisions.FileList;
  }
  return next;
}

}  // namespace veltrix
