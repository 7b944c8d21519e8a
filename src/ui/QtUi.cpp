/*
 * Implements the core's Ui on Qt widgets and lets tests act in place of a person. Every modal is
 * first recorded and offered to Scripted, which returns a queued answer, an empty cancel when the
 * Ui never blocks, or nothing, in which case the real box or dialog runs. Progress and event
 * pumping are throttled by the Busy flag the window attaches. During a long operation, steps wait
 * in pendingProgress_ and the event loop runs at most every PumpIntervalMs. CommandEnded draws the
 * last waiting step and resets the timer, so the next command pumps at once.
 */
#include "ui/QtUi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>

#include "ui/MainStatusBar.h"
#include "ui/QtText.h"
#include "ui/dialogs/FileTypesDialog.h"

namespace veltrix::ui {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    // None falls through to NoIcon, as does any value the switch does not name.
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The core's filter pairs descriptions and masks with "|" ("Project
// Files|*.vtx|All|*.*"); Qt wants "Project Files (*.vtx);;All (*.*)". A
// lone mask list is shown as it is.
QString DialogFilter(const std::string& filter) {
  const QStringList parts = ToDisplay(filter).split(QLatin1Char('|'));
  // A string with no bar is a single part and is returned as it stands.
  if (parts.size() < 2) return parts.front();
  QStringList pairs;
  // Parts are read two at a time, and an odd trailing part has no mask and is dropped. Example:
  // "Images|*.gif;*.png" becomes "Images (*.gif *.png)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString masks = parts[i + 1];
    masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    pairs << QStringLiteral("%1 (%2)").arg(parts[i], masks.trimmed());
  }
  return pairs.join(QStringLiteral(";;"));
}

std::string ChosenPath(const QString& path) {
  // An empty path means the dialog was cancelled and stays empty; otherwise Qt's forward slashes
  // become the platform's separators before the path is encoded.
  return path.isEmpty() ? std::string() : PathFromQString(QDir::toNativeSeparators(path));
}

}  // namespace

QtUi::QtUi(QWidget* window) : window_(window) {
  // The default opener hands URLs to the desktop; tests replace this member.
  openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

std::optional<ModalAnswer> QtUi::Scripted(const ModalRequest& request) {
  // Every request is recorded, answered or not, so tests can inspect it through Modals().
  modals_.push_back(request);
  if (!answers_.empty()) {
    ModalAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
  }
  // A default ModalAnswer has accept false and an empty path, which callers read as No, Cancel or
  // no choice.
  if (neverBlock_) return ModalAnswer{};
  return std::nullopt;
}

int QtUi::ShowBox(const ModalRequest& request, int buttons, int defaultButton) {
  QMessageBox box(BoxIcon(request.icon), QApplication::applicationDisplayName(), request.text,
                  QMessageBox::StandardButtons(buttons), window_);
  box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
  // Plain text keeps the message from being read as rich text, and the object name lets tests find
  // the box.
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("messageBox"));
  return box.exec();
}

void QtUi::ShowMessage(const std::string& text, MessageIcon icon) {
  const ModalRequest request{ModalRequest::Kind::Message, ToDisplay(text), icon};
  if (Scripted(request)) return;
  ShowBox(request, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtUi::AskYesNo(const std::string& text, MessageIcon icon) {
  const ModalRequest request{ModalRequest::Kind::YesNo, ToDisplay(text), icon};
  // A scripted answer's accept stands for Yes; without one, the real box decides.
  if (auto answer = Scripted(request)) return answer->accept;
  return ShowBox(request, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtUi::AskOkCancel(const std::string& text, MessageIcon icon) {
  const ModalRequest request{ModalRequest::Kind::OkCancel, ToDisplay(text), icon};
  if (auto answer = Scripted(request)) return answer->accept;
  return ShowBox(request, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
         QMessageBox::Ok;
}

void QtUi::SetStatus(StatusPanel panel, const std::string& text) {
  if (statusBar_) statusBar_->SetPanelText(static_cast<int>(panel), ToDisplay(text));
}

void QtUi::SetProgress(std::int64_t position, std::int64_t maximum) {
  if (statusBar_ == nullptr) return;
  const bool running = busy_ != nullptr && *busy_;
  // Showing, hiding or a new scale take effect at once; a step waits.
  if (running && maximum > 0 && maximum == progressMaximum_) {
    pendingProgress_ = Progress{position, maximum};
    return;
  }
  pendingProgress_.reset();
  // A negative maximum is stored as 0, the hidden state.
  progressMaximum_ = std::max<std::int64_t>(maximum, 0);
  statusBar_->SetProgress(position, maximum);
}

void QtUi::ShowPendingProgress() {
  if (!pendingProgress_ || statusBar_ == nullptr) return;
  statusBar_->SetProgress(pendingProgress_->position, pendingProgress_->maximum);
  pendingProgress_.reset();
}

void QtUi::CommandEnded() {
  ShowPendingProgress();
  // With the timer invalidated, the next ProcessEvents sees no earlier pump and runs at once.
  sincePump_.invalidate();
}

void QtUi::SetWaitCursor(bool on) {
  // A repeated call with the same value does nothing, so each override push has exactly one
  // matching restore.
  if (on == waitCursor_) return;
  waitCursor_ = on;
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtUi::ProcessEvents() {
  // Long operations ask after every entry or every few files, far more
  // often than a person can see: running the loop and re-reading the core
  // each time cost more than the operation's own work. The first call after
  // a command always runs, later ones once the interval has passed.
  const bool running = busy_ != nullptr && *busy_;
  if (running && sincePump_.isValid() && sincePump_.elapsed() < PumpIntervalMs) return;
  ShowPendingProgress();
  // While Busy the window's input gate lets only the stop commands through.
  if (refreshViews) refreshViews();
  // Events run for at most 50 ms; refreshing before and after keeps the views current on both
  // sides of the input handled here.
  QApplication::processEvents(QEventLoop::AllEvents, 50);
  if (refreshViews) refreshViews();
  // The interval is measured from the end of this pump.
  sincePump_.start();
}

std::string QtUi::ChooseFolder(const FolderDialogRequest& request) {
  const ModalRequest modal{ModalRequest::Kind::Folder, ToDisplay(request.Caption)};
  if (auto answer = Scripted(modal)) return ChosenPath(answer->path);
  return ChosenPath(
      QFileDialog::getExistingDirectory(window_, modal.text, PathToQString(request.StartFolder)));
}

std::string QtUi::ChooseOpenFile(const FileDialogRequest& request) {
  const ModalRequest modal{ModalRequest::Kind::OpenFile, ToDisplay(request.Caption),
                           MessageIcon::None, ToDisplay(request.Filter)};
  if (auto answer = Scripted(modal)) return ChosenPath(answer->path);
  return ChosenPath(QFileDialog::getOpenFileName(
      window_, modal.text, PathToQString(request.StartFolder), DialogFilter(request.Filter)));
}

std::string QtUi::ChooseSaveFile(const FileDialogRequest& request) {
  const ModalRequest modal{ModalRequest::Kind::SaveFile, ToDisplay(request.Caption),
                           MessageIcon::None, ToDisplay(request.Filter)};
  if (auto answer = Scripted(modal)) return ChosenPath(answer->path);
  QFileDialog dialog(window_, modal.text, PathToQString(request.StartFolder),
                     DialogFilter(request.Filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.DefaultExtension.empty()) {
    dialog.setDefaultSuffix(ToDisplay(request.DefaultExtension));
  }
  if (!request.SuggestedName.empty()) dialog.selectFile(PathToQString(request.SuggestedName));
  // A cancelled dialog, or one with nothing selected, gives an empty path, as the other file
  // dialogs do.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return ChosenPath(dialog.selectedFiles().front());
}

int QtUi::RunDialog(QDialog& dialog) {
  modals_.push_back({ModalRequest::Kind::Dialog, dialog.objectName()});
  // Without a driver, a Ui that never blocks rejects the dialog after recording it, without
  // showing it.
  if (!dialogDriver && neverBlock_) return QDialog::Rejected;
  // The flag's earlier value is restored afterwards, so a dialog opened inside another leaves it
  // set until the outer dialog closes.
  const bool wasOpen = modalDialogOpen_ != nullptr && *modalDialogOpen_;
  if (modalDialogOpen_ != nullptr) *modalDialogOpen_ = true;
  int result = QDialog::Rejected;
  if (dialogDriver) {
    // Set to Rejected first, so a driver that closes the dialog without accepting leaves that
    // result.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialogDriver(dialog);
    if (dialog.isVisible()) dialog.reject();
    result = dialog.result();
  } else {
    result = dialog.exec();
  }
  if (modalDialogOpen_ != nullptr) *modalDialogOpen_ = wasOpen;
  return result;
}

std::optional<std::vector<std::string>> QtUi::ChooseFileTypes(
    const std::vector<FileTypeRow>& rows) {
  // Without attached strings, the dialog takes its captions from a default-constructed
  // InterfaceStrings that is built once.
  static const InterfaceStrings english;
  FileTypesDialog dialog(rows, strings_ != nullptr ? *strings_ : english, window_);
  if (RunDialog(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.CheckedMasks();
}

bool QtUi::OpenOutput(const std::string& path) {
  // The path is made absolute against the current directory before it becomes a file URL.
  return openUrl(QUrl::fromLocalFile(QFileInfo(PathToQString(path)).absoluteFilePath()));
}

}  // namespace veltrix::ui
