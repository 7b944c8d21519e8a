/*
 * Computes the enabled state of every main-window command from one CommandInputs. Every command is
 * first switched off, then a fixed set is switched on, then the window phase adds its own
 * commands. IndexOpen and Generating share one branch, and the generating side turns some of those
 * commands back off afterwards, so the order of the calls inside that branch matters.
 */
#include "project/CommandTable.h"

#include <initializer_list>

namespace veltrix {
namespace {

void Set(CommandStates& states, std::initializer_list<Command> commands, bool on) {
  for (Command c : commands) states.Enable(c, on);
}

void EnableItemCommands(CommandStates& states, const CommandInputs& in) {
  states.Enable(Command::MoveUp, in.Selection.MoveUp);
  states.Enable(Command::MoveDown, in.Selection.MoveDown);
  states.Enable(Command::MoveRight, in.Selection.MoveRight);
  states.Enable(Command::MoveLeft, in.Selection.MoveLeft);
  states.Enable(Command::EditItem, in.Selection.Edit);
  states.Enable(Command::DeleteItem, in.Selection.Delete);
  states.Enable(Command::Undo, in.UndoCount > 0);
  states.Enable(Command::Redo, in.RedoCount > 0);
}

}  // namespace

CommandStates DeriveCommandStates(const CommandInputs& in) {
  CommandStates states;
  // CommandStates starts with every menu and toolbar entry enabled, so this reset is needed;
  // without it any command a phase does not mention would stay on.
  for (std::size_t i = 0; i < static_cast<std::size_t>(Command::Count); ++i) {
    states.Enable(static_cast<Command>(i), false);
  }
  Set(states, {Command::LoadProject, Command::HelpTopics, Command::About, Command::ClearLinks},
      true);
  states.Enable(Command::ShowNextTip, in.TipsExist);
  const bool generating = in.Phase == WindowPhase::Generating;
  Set(states, {Command::SelectFolder, Command::Options}, !generating);

  switch (in.Phase) {
    case WindowPhase::NoFolder:
      break;
    case WindowPhase::FolderOpen:
      states.Enable(Command::CreateIndexingProject, in.AnyFileSelected);
      Set(states, {Command::OpenFile, Command::RenameFile, Command::DeleteFile},
          in.FileRowSelected);
      break;
    case WindowPhase::IndexOpen:
    case WindowPhase::Generating:
      Set(states,
          {Command::ReopenFolder, Command::SaveProject, Command::TransformToSimpleList,
           Command::ExpandAll, Command::CollapseAll},
          true);
      states.Enable(Command::ViewOutputFile, in.OutputFileExists);
      if (!generating) {
        // Only the menu entry is enabled, so Create Indexing Project's toolbar button stays off
        // from the reset while an index is open.
        states.EnableMenu(Command::CreateIndexingProject, true);
        states.Enable(Command::StartIndexing, true);
        EnableItemCommands(states, in);
      } else {
        // The shared Set above turned this on; switching it off here, after that call, keeps
        // Transform off while generating, and the other shared commands stay on.
        states.Enable(Command::TransformToSimpleList, false);
        states.Enable(Command::StartIndexing, in.GenerationStopRequested);
        states.Enable(Command::StopIndexing, !in.GenerationStopRequested);
      }
      break;
  }
  return states;
}

}  // namespace veltrix
