#pragma once

#include <string>

#include "app/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "i18n/LanguageState.h"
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

  std::string ProgramFolder;  // folder of the executable, ending in the separator
  bool Busy = false;
  bool ModalDialogOpen = false;
  bool GenerationStopRequested = false;
  std::string OutputFile;  // the output file last written

  Ui* ui;
};

}  // namespace veltrix
