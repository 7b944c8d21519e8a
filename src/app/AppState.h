#pragma once

#include <string>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "i18n/LanguageState.h"
#include "platform/ShellServices.h"
#include "project/Commands.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// Everything the main window owns: the project, the settings, the interface
// strings, the command states and the shell flags. Core operations take it
// and talk to the person through `ui`.
struct AppState {
  explicit AppState(Ui& ui) : ui(&ui) {}

  Project project;
  Settings settings;
  InterfaceStrings strings;
  LanguageState languages;  // language files found, installer language, credits
  CommandStates commands;
  ControlStates controls;

  // Where Images/, Languages/, tips.tps, help/ and (while writable)
  // index.ini are: ResourceFolder() of the executable's folder, ending in
  // the separator.
  std::string ProgramFolder;
  std::string ProgramFile;  // the desktop program, which the folder-menu entry starts
  bool Busy = false;
  bool ModalDialogOpen = false;
  bool GenerationStopRequested = false;
  std::string OutputFile;  // the output file last written
  // The processing picture in the status bar: page rebuilding will run.
  bool ProcessingIndicatorShown = false;
  bool TipsExist = false;  // tips.tps is in the program folder
  bool Closed = false;     // the close handler has run
  // A close request that came while Busy: the window closes once the
  // running operation has returned.
  bool CloseRequested = false;
  std::string CommandLineArgument;  // what the program was started with
  bool ArgumentIsProjectFile = false;

  Ui* ui;
  // Opening, renaming and trashing files, type names and icons; the window
  // puts its own in place of the platform's.
  ShellServices* shell = &PlatformShellServices();
};

}  // namespace veltrix
