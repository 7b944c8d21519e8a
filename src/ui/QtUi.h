#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "base/Ui.h"

class QWidget;

namespace veltrix::ui {

class MainStatusBar;

// A modal the Ui was asked to show: a message, a question or a dialog.
struct ModalRequest {
  enum class Kind { Message, YesNo, OkCancel, Folder, OpenFile, SaveFile };
  Kind kind = Kind::Message;
  QString text;  // message text or dialog caption
  MessageIcon icon = MessageIcon::None;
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
// lets the window re-read the core.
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

  void QueueAnswer(ModalAnswer answer) { answers_.push_back(std::move(answer)); }
  void SetNeverBlock(bool on) { neverBlock_ = on; }
  const std::vector<ModalRequest>& Modals() const { return modals_; }
  void ClearModals() { modals_.clear(); }

  void ShowMessage(const std::string& text, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, MessageIcon icon) override;
  bool AskOkCancel(const std::string& text, MessageIcon icon) override;
  void SetStatus(int panel, const std::string& text) override;
  void SetProgress(std::int64_t position, std::int64_t maximum) override;
  void SetWaitCursor(bool on) override;
  void ProcessEvents() override;
  std::string ChooseFolder(const FolderDialogRequest& request) override;
  std::string ChooseOpenFile(const FileDialogRequest& request) override;
  std::string ChooseSaveFile(const FileDialogRequest& request) override;
  void OpenOutput(const std::string& path) override;

 private:
  // The scripted answer for `request`, when a test gave one or never blocks.
  std::optional<ModalAnswer> Scripted(const ModalRequest& request);
  int ShowBox(const ModalRequest& request, int buttons, int defaultButton);

  QPointer<QWidget> window_;
  MainStatusBar* statusBar_ = nullptr;
  std::deque<ModalAnswer> answers_;
  std::vector<ModalRequest> modals_;
  bool neverBlock_ = false;
  bool waitCursor_ = false;
};

}  // namespace veltrix::ui
