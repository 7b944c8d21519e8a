#pragma once

#include <string>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "platform/WriteProblems.h"

// What a run that reads and rewrites many files tells the person at its
// end, in the interface language.
namespace veltrix {

// One line per failed file, `Cannot write "PATH": REASON` (or read), the
// reason being the system's; empty when none failed.
std::string WriteFailureText(const WriteProblems& problems, const InterfaceStrings& strings);

// `N page(s) left unchanged: K without write permission, ...`, naming each
// reason that occurred; empty when no page was skipped. Pages that
// disappeared during the run are not counted.
std::string WriteSkipSummary(const WriteProblems& problems, const InterfaceStrings& strings);

// Shows the failures (error) and then the skipped pages (warning), each
// only when there is something to say.
void ReportWriteProblems(Ui& ui, const InterfaceStrings& strings, const WriteProblems& problems);

}  // namespace veltrix
