#pragma once

#include <cstdint>

#include "project/Commands.h"

// Which commands the main window offers, derived in one place from the
// phase and a few flags, so no operation keeps its own list of toggles.
namespace veltrix {

enum class WindowPhase {
  NoFolder,    // after start-up, or after a stopped scan
  FolderOpen,  // the selection phase: folder tree, file list, options
  IndexOpen,   // an indexing project was created or loaded
  Generating,  // "Start Indexing" walks the entries
};

struct CommandInputs {
  WindowPhase Phase = WindowPhase::NoFolder;
  bool AnyFileSelected = false;  // some scanned file has the code "1"
  // The file list has a current row and no press in the folder tree has
  // disarmed the file commands since.
  bool FileRowSelected = false;
  bool OutputFileExists = false;         // the last written output is on disk
  bool GenerationStopRequested = false;  // "Stop Indexing" chosen, not yet confirmed
  std::int64_t UndoCount = 0;
  std::int64_t RedoCount = 0;
  ItemCommandFlags Selection;  // what the selected index item allows
  bool TipsExist = false;      // tips.tps is in the program folder
};

// Every command's menu and toolbar state for `inputs`:
//  - always: Load Project, Help Topics, About, Clear Links; Show Next Tip
//    while tips exist;
//  - Select Folder and Options: but while generating;
//  - no folder: nothing else;
//  - folder open: Create Indexing Project while a file is ticked; Open,
//    Rename and Delete File while a row is selected;
//  - index open: Create on the menu only; Reopen, Save, Start, Transform,
//    Expand All, Collapse All; the move, edit and delete commands as the
//    selected item allows; Undo and Redo as the history allows; View Output
//    File while the output exists;
//  - generating: the index-open state with Select Folder, Options, Create,
//    the item commands, Undo, Redo and the file commands off, and Stop
//    Indexing on (Start Indexing instead once a stop was requested).
// A command without a toolbar button has its toolbar state equal to its menu
// state.
CommandStates DeriveCommandStates(const CommandInputs& inputs);

}  // namespace veltrix
