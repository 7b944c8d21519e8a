/*
 * Turns the failures and skips gathered in a WriteProblems into interface-language messages and
 * shows them. WriteFailureText and WriteSkipSummary each build one text from InterfaceStrings
 * slots filled by InsertName, and ReportWriteProblems shows whichever of the two is non-empty
 * through the Ui.
 */
#include "generate/WriteReport.h"

#include <array>

#include "i18n/StringSlots.h"

namespace veltrix {
namespace {

// Pairs a skip reason with the slot whose "$" takes that reason's count.
struct SkipText {
  SkipReason reason;
  int slot;
};

// In the order the summary names them; pages gone meanwhile are not named.
constexpr std::array<SkipText, 3> kSkipTexts{{
    {SkipReason::NoWritePermission, Slot::SkippedNoWritePermission},
    {SkipReason::OutsideFolder, Slot::SkippedOutsideFolder},
    {SkipReason::NotRegularFile, Slot::SkippedNotRegularFile},
}};

}  // namespace

std::string WriteFailureText(const WriteProblems& problems, const InterfaceStrings& strings) {
  std::string text;
  for (const FileFailure& failure : problems.Failures()) {
    if (!text.empty()) text += '\n';
    // Any action other than Read is reported with the write slot.
    const int slot = failure.Action == FileAction::Read ? Slot::CannotRead : Slot::CannotWrite;
    // InsertName puts the path where the slot text has its "$".
    text += InsertName(strings[slot], failure.Path);
    text += ": ";
    text += failure.Error.message();
  }
  return text;
}

std::string WriteSkipSummary(const WriteProblems& problems, const InterfaceStrings& strings) {
  std::int64_t total = 0;
  std::string reasons;
  for (const SkipText& skip : kSkipTexts) {
    const std::int64_t count = problems.Skipped(skip.reason);
    // A reason with no skipped pages is left out of the list.
    if (count == 0) continue;
    total += count;
    if (!reasons.empty()) reasons += ", ";
    reasons += InsertName(strings[skip.slot], std::to_string(count));
  }
  if (total == 0) return {};
  // Counts 2 and 1 give a total of 3, so the plural slot is used, followed by both reasons joined
  // with ", ".
  const int slot = total == 1 ? Slot::PageLeftUnchanged : Slot::PagesLeftUnchanged;
  return InsertName(strings[slot], std::to_string(total)) + " " + reasons;
}

void ReportWriteProblems(Ui& ui, const InterfaceStrings& strings, const WriteProblems& problems) {
  // Failures come first as an error, then skips as a warning. An empty text shows no message.
  if (const std::string failures = WriteFailureText(problems, strings); !failures.empty()) {
    ui.ShowMessage(failures, MessageIcon::Error);
  }
  if (const std::string skipped = WriteSkipSummary(problems, strings); !skipped.empty()) {
    ui.ShowMessage(skipped, MessageIcon::Warning);
  }
}

}  // namespace veltrix
