#pragma once

#include <iosfwd>
#include <string>

#include "base/Ui.h"

namespace veltrix::cli {

// The command line's Ui: messages on stderr (always: --quiet turns off the
// progress bar only), questions answered by --yes or asked on the terminal
// (No without one), a progress bar on stderr when it is a terminal.
class CliUi : public Ui {
 public:
  CliUi(std::ostream& err, bool yes, bool quiet, bool askOnTerminal, bool drawProgress);

  void ShowMessage(const std::string& text, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, MessageIcon icon) override;
  bool AskOkCancel(const std::string& text, MessageIcon icon) override;
  void SetStatus(StatusPanel panel, const std::string& text) override;
  void ShowNote(const std::string& text) override;
  void SetProgress(std::int64_t position, std::int64_t maximum) override;
  void SetWaitCursor(bool) override {}
  void ProcessEvents() override {}

  // True when some question was answered No.
  bool AnsweredNo() const { return answeredNo_; }
  // True when an error message was shown.
  bool ReportedError() const { return reportedError_; }

 private:
  bool Ask(const std::string& text);
  void ClearProgress();

  std::ostream& err_;
  bool yes_;
  bool askOnTerminal_;
  bool drawProgress_;
  bool progressShown_ = false;
  int lastPercent_ = -1;
  bool answeredNo_ = false;
  bool reportedError_ = false;
};

}  // namespace veltrix::cli
