#pragma once

#include <functional>
#include <string>

#include "app/AppState.h"
#include "app/OptionsDialogModel.h"
#include "platform/ProcessPriority.h"
#include "platform/ShellIntegration.h"

namespace veltrix {

// What ApplyOptions changes outside the program; tests put fakes in place.
struct OptionsServices {
  ShellIntegration* shell = &PlatformShellIntegration();
  std::function<PriorityClass()> currentPriority = CurrentPriorityClass;
  std::function<bool(PriorityClass)> setPriority = SetPriorityClass;
};

// The status panel that tells once ("Priority not permitted") that the
// system kept the process at its priority instead of the one chosen.
inline constexpr StatusPanel PriorityRefusedPanel = StatusPanel::Notice;

// The executable the file manager's "Open in Veltrix" starts.
std::string ProgramPath(const AppState& state);

// The Language a language row stands for: "English (internal)" for row 0;
// the language file of a row as the language scan listed it; otherwise the
// row's text up to its first "-", blanks around it removed.
std::string LanguageOfRow(const OptionsDialogModel& model, const LanguageState& languages);

// "OK" in the Options dialog (after ConfirmOptions): stores the controls in
// Settings and applies at once what cannot wait, in this order:
//  - colours, Image, frame width (row and text), picture sets, Encoding (the
//    charset in the box's brackets, "None" for row 0), font, sizes, file
//    names (as typed), title source, flags; UseImage stays while the output
//    is the plain HHC; Chm, CleanTitles, Exclude (as typed), FolderPages,
//    IndexStyle and SyncWrites; OpenPanel the page shown; AddGraphicalLinks only when
//    "Add Graphical Links" is checked and usable; Picture the colour row;
//  - the shell integration registered or removed when its box changed;
//  - the link texts, an empty box keeping its setting;
//  - the processing indicator: navigation links on with Top usable and an
//    output that indexes pages, or iframes removed, or links retargeted;
//  - Language from the row, then ApplyLanguage (always) with the captions;
//  - when ImageFolders, ImageTopics or UseImage changed: with pictures on, a
//    new topic picture for every entry and a new folder digit in every
//    folder segment (or the lone root's picture); then the index tree is
//    rebuilt and expanded when it is enabled, else the root re-pictured;
//  - the priority class, set unless the process runs in it already; Priority
//    holds the choice (0 low, 1 normal, 2 high) even when the system refuses
//    it, which status panel 1 then tells;
//  - status panel 2: six blanks, and "Processing" while the indicator shows.
void ApplyOptions(AppState& state, const OptionsDialogModel& model,
                  const OptionsServices& services = {});

}  // namespace veltrix
