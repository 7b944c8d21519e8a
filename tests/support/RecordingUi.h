#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Ui.h"

namespace veltrix::testing {

// A Ui that records what it is asked to show and answers questions from a
// script (then from `defaultAnswer`). `onProcessEvents` lets a test act at the
// moments a real window would run its events, e.g. to press Escape.
class RecordingUi : public Ui {
 public:
  struct Message {
    std::string text;
    MessageIcon icon;
  };

  std::vector<Message> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;
  bool defaultAnswer = true;
  std::vector<std::string> status{"", "", ""};
  std::vector<std::string> statusHistory;
  std::vector<std::string> notes;
  std::int64_t progress = 0;
  std::int64_t progressMaximum = 0;
  bool waitCursor = false;
  int processEventsCalls = 0;
  std::function<void()> onProcessEvents;
  // Dialog answers in order (an empty text cancels); once used up, dialogs cancel.
  std::deque<std::string> dialogAnswers;
  std::vector<std::string> dialogCaptions;
  std::vector<std::string> openedOutputs;
  bool browserOpens = true;  // what OpenOutput answers
  // "Choose File Types": the rows shown, and the answers (nothing cancels).
  std::vector<std::vector<FileTypeRow>> fileTypeRows;
  std::deque<std::optional<std::vector<std::string>>> fileTypeAnswers;

  void ShowMessage(const std::string& text, MessageIcon icon) override {
    messages.push_back({text, icon});
  }
  bool AskYesNo(const std::string& text, MessageIcon) override { return Answer(text); }
  bool AskOkCancel(const std::string& text, MessageIcon) override { return Answer(text); }
  void SetStatus(StatusPanel panel, const std::string& text) override {
    status[static_cast<std::size_t>(panel)] = text;
    if (panel == StatusPanel::Path) statusHistory.push_back(text);
  }
  void ShowNote(const std::string& text) override {
    notes.push_back(text);
    Ui::ShowNote(text);
  }
  void SetProgress(std::int64_t position, std::int64_t maximum) override {
    progress = position;
    progressMaximum = maximum;
  }
  void SetWaitCursor(bool on) override { waitCursor = on; }
  void ProcessEvents() override {
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
  }
  std::string ChooseFolder(const FolderDialogRequest& r) override { return Dialog(r.Caption); }
  std::string ChooseOpenFile(const FileDialogRequest& r) override { return Dialog(r.Caption); }
  std::string ChooseSaveFile(const FileDialogRequest& r) override { return Dialog(r.Caption); }
  bool OpenOutput(const std::string& path) override {
    openedOutputs.push_back(path);
    return browserOpens;
  }
  std::optional<std::vector<std::string>> ChooseFileTypes(
      const std::vector<FileTypeRow>& rows) override {
    fileTypeRows.push_back(rows);
    if (fileTypeAnswers.empty()) return std::nullopt;
    auto answer = fileTypeAnswers.front();
    fileTypeAnswers.pop_front();
    return answer;
  }

 private:
  std::string Dialog(const std::string& caption) {
    dialogCaptions.push_back(caption);
    if (dialogAnswers.empty()) return {};
    std::string answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
  }
  bool Answer(const std::string& text) {
    questions.push_back(text);
    if (answers.empty()) return defaultAnswer;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace veltrix::testing
