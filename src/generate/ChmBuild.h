#pragma once

#include <string>
#include <vector>

#include "base/Ui.h"
#include "generate/HelpProject.h"
#include "platform/WriteProblems.h"

namespace veltrix {

// The status bar panel that shows the compile.
inline constexpr StatusPanel ChmStatusPanel = StatusPanel::Notice;

// What a run hands over for its HTML Help project: the project folder (ending
// in the separator), the project file's name (OutputNames::Hhp), the project
// (with its compiled, contents and index file names) and its keywords.
struct ChmJob {
  std::string ProjectFolder;
  std::string Hhp;
  HelpProject Project;
  std::vector<HelpKeyword> Keywords;
};

struct ChmOutcome {
  std::vector<std::string> WrittenFiles;  // the .hhp, the .hhk and the .chm, as written
  std::string Chm;                        // the compiled file; empty when none was made
};

// Writes the project file and the keyword index (Project.IndexFile) beside the HHC (atomically;
// failures go to `problems`), then compiles the CHM with chmcmd in the project
// folder, the status bar panel ChmStatusPanel saying so, `ui` running its
// events while it works. When chmcmd is not installed, or reports an error
// (an exit status other than 0, an "Error:" line, no CHM written), an error
// message names the cause (chmcmd's own lines included, or how to install
// it) and no CHM is returned.
ChmOutcome BuildChm(ChmJob job, Ui& ui, WriteProblems& problems);

// The message shown when chmcmd is not installed.
std::string ChmCompilerMissingText();

}  // namespace veltrix
