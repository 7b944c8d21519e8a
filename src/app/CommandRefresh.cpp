/*
 * Reads the application state into the inputs of the command table and derives the command states
 * from them. The result is stored only when it differs, so Revisions.Commands moves only on a real
 * change.
 */
#include "app/CommandRefresh.h"

#include "platform/Files.h"
#include "project/StateCodes.h"

namespace veltrix {

WindowPhase PhaseOf(const AppState& state) {
  const Project& project = state.project;
  // Busy without an enabled index tree does not count as generating; it reports a folder phase.
  if (project.Index.Enabled) return state.Busy ? WindowPhase::Generating : WindowPhase::IndexOpen;
  if (project.Folders.Root != nullptr) return WindowPhase::FolderOpen;
  return WindowPhase::NoFolder;
}

CommandInputs CommandInputsOf(const AppState& state) {
  const Project& project = state.project;
  CommandInputs in;
  in.Phase = PhaseOf(state);
  for (const std::string& element : project.ScannedFiles) {
    // The first character of a ScannedFiles element is its state code; one selected file is
    // enough, so the loop stops there.
    if (!element.empty() && element[0] == StateCode::Selected) {
      in.AnyFileSelected = true;
      break;
    }
  }
  const FileList& files = project.Files;
  in.FileRowSelected = files.CommandsArmed && files.Current && *files.Current < files.Rows.size();
  in.OutputFileExists = !state.OutputFile.empty() && FileExists(state.OutputFile);
  in.GenerationStopRequested = state.GenerationStopRequested;
  in.UndoCount = project.Undo.UndoCount;
  in.RedoCount = project.Undo.RedoCount;
  // With no index item selected, the selection inputs keep their defaults.
  if (project.Index.Selected != nullptr) in.Selection = project.Index.SelectionCommands;
  in.TipsExist = state.TipsExist;
  return in;
}

void RefreshCommands(AppState& state) {
  const CommandStates derived = DeriveCommandStates(CommandInputsOf(state));
  if (derived == state.commands) return;
  state.commands = derived;
  ++state.project.Revisions.Commands;
}

}  // namespace veltrix
