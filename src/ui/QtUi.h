#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"

class QDialog;
class QWidget;

namespace veltrix::ui {

class MainStatusBar;

// A modal the Ui was asked to show: a message, a question or a dialog.
struct ModalRequest {
  enum class Kind { Message, YesNo, OkCancel, Folder, OpenFile, SaveFile, Dialog };
  Kind kind = Kind::Message;
  QString text;  // message text, dialog caption, or a dialog's object name
  MessageIcon icon = MessageIcon::None;
  QString filter;  // a file dialog's filter as the core gave it ("Text|*.txt")
};

// An answer given in place of a person: `accept` for Yes/OK, `path` for the
// file and folder dialogs (empty cancels).
struct ModalAnswer {
  bool accept = false;
  QString path;
};

// The desktop program's Ui: message boxes with the icon and buttons each
// call names, the folder and file dialogs, the status bar, the wait cursor,
// and the event pump of long operations. After events ran, `refreshViews`
// lets the window re-read the core. While a long operation runs (the Busy
// flag set) the pump runs the event loop at most every PumpIntervalMs
// (always on a command's first call), so a run shows its progress about 30
// times a second, and its progress bar moves at those pumps; otherwise
// every call runs it.
//
// Tests answer modals through the "next answer" hook: a queued answer is
// used instead of showing anything; with `SetNeverBlock(true)` an unanswered
// modal is recorded and cancelled (No, Cancel, no path) instead of shown.
class QtUi final : public Ui {
 public:
  explicit QtUi(QWidget* window);

  void AttachStatusBar(MainStatusBar* statusBar) { statusBar_ = statusBar; }
  std::function<void()> refreshViews;
  // Opens a URL in the desktop's browser; tests replace it.
  std::function<bool(const QUrl&)> openUrl;

  // The interface strings the dialogs take their captions from.
  void AttachStrings(const InterfaceStrings* strings) { strings_ = strings; }
  // Where the window keeps ModalDialogOpen: set while a dialog of ours runs.
  void AttachModalFlag(bool* modalDialogOpen) { modalDialogOpen_ = modalDialogOpen; }
  // Where the window keeps Busy: set while a long operation runs.
  void AttachBusyFlag(const bool* busy) { busy_ = busy; }

  // Runs one of the program's dialogs modally and returns its result
  // (QDialog::Accepted or Rejected). With a `dialogDriver` the dialog is
  // shown without blocking and the driver acts on it in place of a person
  // (a dialog it leaves open is rejected); without one, a Ui that never
  // blocks records it and rejects it.
  int RunDialog(QDialog& dialog);
  std::function<void(QDialog&)> dialogDriver;

  void QueueAnswer(ModalAnswer answer) { answers_.push_back(std::move(answer)); }
  void SetNeverBlock(bool on) { neverBlock_ = on; }
  const std::vector<ModalRequest>& Modals() const { return modals_; }
  void ClearModals() { modals_.clear(); }

  void ShowMessage(const std::string& text, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, MessageIcon icon) override;
  bool AskOkCancel(const std::string& text, MessageIcon icon) override;
  void SetStatus(StatusPanel panel, const std::string& text) override;
  void SetProgress(std::int64_t position, std::int64_t maximum) override;
  void SetWaitCursor(bool on) override;
  void ProcessEvents() override;
  // A command has ended: the progress bar shows where it stopped, and the
  // next command's first ProcessEvents runs at once.
  void CommandEnded();
  static constexpr qint64 PumpIntervalMs = 30;
  std::string ChooseFolder(const FolderDialogRequest& request) override;
  std::string ChooseOpenFile(const FileDialogRequest& request) override;
  std::string ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::vector<std::string>> ChooseFileTypes(
      const std::vector<FileTypeRow>& rows) override;
  bool OpenOutput(const std::string& path) override;

 private:
  // The scripted answer for `request`, when a test gave one or never blocks.
  std::optional<ModalAnswer> Scripted(const ModalRequest& request);
  int ShowBox(const ModalRequest& request, int buttons, int defaultButton);

  QPointer<QWidget> window_;
  MainStatusBar* statusBar_ = nullptr;
  std::deque<ModalAnswer> answers_;
  std::vector<ModalRequest> modals_;
  bool neverBlock_ = false;
  bool* modalDialogOpen_ = nullptr;
  const bool* busy_ = nullptr;
  const InterfaceStrings* strings_ = nullptr;
  bool waitCursor_ = false;
  QElapsedTimer sincePump_;  // since the last pump of the running command
  // While a long operation runs, the bar moves at the pumps: painting it at
  // each step cost more than the step. The position waiting for the next.
  struct Progress {
    std::int64_t position = 0;
    std::int64_t maximum = 0;
  };
  std::optional<Progress> pendingProgress_;
  std::int64_t progressMaximum_ = 0;  // of the bar on show; 0 when hidden
  void ShowPendingProgress();
};

}  // namespace veltrix::ui
