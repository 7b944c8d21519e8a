#pragma once

#include <cstdint>
#include <string>

namespace veltrix {

enum class MessageIcon { None, Information, Warning, Error };

// How core operations reach the person. The desktop program answers with
// message boxes and widgets, the command line with stderr and --yes, tests
// with a recording fake. Stop flags live in the project state; events run by
// ProcessEvents (Escape, "Stop Indexing") are what set them.
class Ui {
 public:
  virtual ~Ui() = default;

  virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
  // A yes/no question; true for Yes.
  virtual bool AskYesNo(const std::string& text, MessageIcon icon) = 0;
  // An OK/Cancel question; true for OK.
  virtual bool AskOkCancel(const std::string& text, MessageIcon icon) = 0;

  // Status bar panel `panel` (0 is the first) shows `text`.
  virtual void SetStatus(int panel, const std::string& text) = 0;
  // Progress bar at `position` of `maximum`; a maximum of 0 hides it.
  virtual void SetProgress(std::int64_t position, std::int64_t maximum) = 0;
  // False when no progress bar is seen: work done only to move it may be
  // left out.
  virtual bool ShowsProgress() const { return true; }
  virtual void SetWaitCursor(bool on) = 0;
  // Lets pending window events run; the command line does nothing here.
  virtual void ProcessEvents() = 0;
};

// A Ui that shows nothing and answers every question with `answer`.
class SilentUi : public Ui {
 public:
  explicit SilentUi(bool answer = false) : answer_(answer) {}
  void ShowMessage(const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string&, MessageIcon) override { return answer_; }
  bool AskOkCancel(const std::string&, MessageIcon) override { return answer_; }
  void SetStatus(int, const std::string&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
  void SetWaitCursor(bool) override {}
  void ProcessEvents() override {}

 private:
  bool answer_;
};

}  // namespace veltrix
