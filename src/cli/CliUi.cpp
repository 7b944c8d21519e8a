/*
 * Implements the command-line Ui on stderr. Messages, questions and a one-line progress bar share
 * that stream, so each text output first erases a drawn bar. answeredNo_ and reportedError_ record
 * what happened, for handlers to read once the core returns.
 */
#include "cli/CliUi.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace veltrix::cli {

CliUi::CliUi(std::ostream& err, bool yes, bool quiet, bool askOnTerminal, bool drawProgress)
    : err_(err), yes_(yes), askOnTerminal_(askOnTerminal), drawProgress_(drawProgress && !quiet) {}

void CliUi::ShowMessage(const std::string& text, MessageIcon icon) {
  // Only Error-icon messages set the flag that handlers read through ReportedError.
  if (icon == MessageIcon::Error) reportedError_ = true;
  // Shown whatever --quiet says: on this path every message the core shows
  // is a failure, some of them without an icon ("cannot be loaded").
  ClearProgress();
  err_ << text << '\n';
}

bool CliUi::AskYesNo(const std::string& text, MessageIcon) { return Ask(text); }
bool CliUi::AskOkCancel(const std::string& text, MessageIcon) { return Ask(text); }

bool CliUi::Ask(const std::string& text) {
  // --yes answers before anything is printed. Without a terminal the question is printed with the
  // answer No rather than waiting on stdin.
  if (yes_) return true;
  ClearProgress();
  bool answer = false;
  if (askOnTerminal_) {
    err_ << text << " [y/N] " << std::flush;
    std::string reply;
    // End of input or a read failure answers No; only a reply starting with y or Y is Yes.
    if (std::getline(std::cin, reply))
      answer = !reply.empty() && (reply[0] == 'y' || reply[0] == 'Y');
  } else {
    err_ << text << " (no terminal: answered No; --yes answers Yes)\n";
  }
  if (!answer) answeredNo_ = true;
  return answer;
}

void CliUi::SetStatus(StatusPanel, const std::string&) {}

void CliUi::ShowNote(const std::string& text) {
  // Not progress: --quiet keeps it, since it tells of data left behind.
  ClearProgress();
  err_ << text << '\n';
}

void CliUi::SetProgress(std::int64_t position, std::int64_t maximum) {
  if (!drawProgress_) return;
  // A zero or negative maximum clears the bar instead of dividing by zero.
  if (maximum <= 0) {
    ClearProgress();
    return;
  }
  // Position 37 of 50 gives 74% and 18 of the 25 cells; a position past the maximum is capped at
  // 100.
  const int percent = static_cast<int>(std::min<std::int64_t>(100, position * 100 / maximum));
  // Redrawn only when the percent changes.
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  const int filled = percent / 4;
  err_ << '\r' << '[' << std::string(filled, '#') << std::string(25 - filled, ' ') << "] "
       << percent << '%' << std::flush;
  progressShown_ = true;
}

void CliUi::ClearProgress() {
  if (!progressShown_) return;
  // The bar is at most 32 characters ('[', 25 cells, "] ", "100%"), so 34 spaces blank it
  // completely.
  err_ << '\r' << std::string(34, ' ') << '\r' << std::flush;
  progressShown_ = false;
  // Reset so that the next SetProgress redraws even at the same percent.
  lastPercent_ = -1;
}

}  // namespace veltrix::cli
