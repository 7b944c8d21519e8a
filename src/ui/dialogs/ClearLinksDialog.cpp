/*
 * Runs ClearPreviouslyAddedLinks on one folder, synchronously inside Start on the GUI thread.
 * RunUi adapts the window's Ui for that run: progress goes to the dialog's own bar, and event
 * processing keeps the Stop button clickable. Stop only sets stopRequested_, which the run
 * receives by reference. running_, set through SetRunning, disables Start and Exit, ignores close
 * events and freezes Start's enablement until the run returns.
 */
#include "ui/dialogs/ClearLinksDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "generate/LinkClearing.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogFrame.h"

namespace veltrix::ui {

// The Ui of a run: the dialog's own progress bar, the window's Ui for the
// rest.
class ClearLinksDialog::RunUi final : public Ui {
 public:
  // Holds references only and lives on Start's stack for the length of one run.
  RunUi(Ui& window, QProgressBar& bar) : window_(window), bar_(bar) {}
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    window_.ShowMessage(text, icon);
  }
  bool AskYesNo(const std::string& text, MessageIcon icon) override {
    return window_.AskYesNo(text, icon);
  }
  bool AskOkCancel(const std::string& text, MessageIcon icon) override {
    return window_.AskOkCancel(text, icon);
  }
  // Status panel text is dropped; the dialog has no status line.
  void SetStatus(StatusPanel, const std::string&) override {}
  void SetProgress(std::int64_t position, std::int64_t maximum) override {
    // Converts to a percentage in 64-bit arithmetic: position 3 of 8 gives 300/8 = 37. A maximum
    // of 0 shows 0 instead of dividing by zero.
    bar_.setValue(maximum > 0 ? static_cast<int>(position * 100 / maximum) : 0);
  }
  void SetWaitCursor(bool on) override { window_.SetWaitCursor(on); }
  // Events are pumped for at most 50 ms per call. This is how a Stop click reaches its lambda
  // while the run still holds the GUI thread.
  void ProcessEvents() override { QApplication::processEvents(QEventLoop::AllEvents, 50); }

 private:
  Ui& window_;
  QProgressBar& bar_;
};

ClearLinksDialog::ClearLinksDialog(Ui& ui, const InterfaceStrings& strings,
                                   const std::vector<std::string>& folders, QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      strings_(strings),
      folder_(new QComboBox(this)),
      browse_(new QPushButton(QStringLiteral("..."), this)),
      progress_(new QProgressBar(this)),
      start_(new QPushButton(ToDisplay(strings[Slot::StartButton]), this)),
      stop_(new QPushButton(ToDisplay(strings[Slot::StopButton]), this)),
      exit_(new QPushButton(ToDisplay(strings[Slot::ExitButton]), this)) {
  setObjectName(QStringLiteral("clearLinksDialog"));
  SetDialogFrame(*this, ToDisplay(strings[Slot::ClearLinksCaption]));
  // Closed through Exit only: no close box.
  setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
  folder_->setObjectName(QStringLiteral("folderBox"));
  browse_->setObjectName(QStringLiteral("browseButton"));
  progress_->setObjectName(QStringLiteral("progressBar"));
  start_->setObjectName(QStringLiteral("startButton"));
  stop_->setObjectName(QStringLiteral("stopButton"));
  exit_->setObjectName(QStringLiteral("exitButton"));

  // NoInsert keeps typed folders out of the list. Index -1 with empty text starts the dialog with
  // nothing chosen, so Start stays disabled.
  folder_->setEditable(true);
  folder_->setInsertPolicy(QComboBox::NoInsert);
  folder_->setMinimumWidth(281);
  for (const std::string& folder : folders) folder_->addItem(PathToQString(folder));
  folder_->setCurrentIndex(-1);
  folder_->setEditText(QString());
  // The filter handles Up and Down wrapping in eventFilter.
  folder_->installEventFilter(this);
  browse_->setFixedWidth(24);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  for (QPushButton* button : {start_, stop_, exit_}) button->setMinimumWidth(97);

  auto* label = new QLabel(ToDisplay(strings[Slot::ChooseFolder]) + QLatin1Char(':'), this);
  label->setBuddy(folder_);
  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0, 1, 3);
  layout->addWidget(folder_, 1, 0, 1, 3);
  layout->addWidget(browse_, 1, 3);
  layout->addWidget(progress_, 2, 0, 1, 4);
  layout->addWidget(start_, 3, 0);
  layout->addWidget(stop_, 3, 1);
  layout->addWidget(exit_, 3, 2, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(folder_, &QComboBox::editTextChanged, this, &ClearLinksDialog::FolderTextChanged);
  connect(browse_, &QPushButton::clicked, this, &ClearLinksDialog::Browse);
  connect(start_, &QPushButton::clicked, this, &ClearLinksDialog::Start);
  connect(stop_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  // reject is overridden to do nothing, so Exit calls the base class directly to close the dialog.
  connect(exit_, &QPushButton::clicked, this, [this] { QDialog::reject(); });
  start_->setEnabled(false);
  stop_->setEnabled(false);
  folder_->setFocus();
}

void ClearLinksDialog::FolderTextChanged(const QString& text) {
  if (running_) return;
  // Start is enabled only when the text names an existing directory. Typing a missing path
  // disables it.
  start_->setEnabled(!text.isEmpty() && DirectoryExists(PathFromQString(text)));
}

void ClearLinksDialog::Browse() {
  const std::string folder =
      ui_.ChooseFolder({strings_[Slot::ChooseFolder], PathFromQString(folder_->currentText())});
  if (folder.empty()) return;
  folder_->addItem(PathToQString(folder));
  folder_->setCurrentIndex(folder_->count() - 1);
  // Only emptiness is checked here, not DirectoryExists.
  start_->setEnabled(!folder_->currentText().isEmpty());
}

void ClearLinksDialog::SetRunning(bool running) {
  running_ = running;
  start_->setEnabled(!running);
  exit_->setEnabled(!running);
  stop_->setEnabled(running);
  // The bar drops back to 0 at the end of each run.
  if (!running) progress_->setValue(0);
}

void ClearLinksDialog::Start() {
  SetRunning(true);
  // The flag is cleared before the run, so a Stop pressed during an earlier run cannot end this
  // one.
  stopRequested_ = false;
  stop_->setFocus();
  RunUi runUi(ui_, *progress_);
  runUi.SetWaitCursor(true);
  // This call returns only after the walk finishes or sees stopRequested_. The count of changed
  // pages is kept for ChangedPages.
  changed_ = ClearPreviouslyAddedLinks(runUi, strings_, PathFromQString(folder_->currentText()),
                                       stopRequested_);
  runUi.SetWaitCursor(false);
  SetRunning(false);
  start_->setFocus();
}

// Left empty on purpose so Escape and the QDialog reject path do nothing.
void ClearLinksDialog::reject() {
  // Escape and the window manager's close do not end the tool: Exit does,
  // and it is disabled while a run goes on.
}

void ClearLinksDialog::closeEvent(QCloseEvent* event) {
  // Close requests are refused while a run holds the GUI thread.
  if (running_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool ClearLinksDialog::eventFilter(QObject* watched, QEvent* event) {
  // Up and Down step through the folders, wrapping at both ends.
  if (watched == folder_ && event->type() == QEvent::KeyPress && folder_->count() > 0) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      const int rows = folder_->count();
      const int at = folder_->currentIndex();
      // With 3 folders, Down from row 2 gives 0, and Up from row 0 gives 2. With nothing chosen
      // (-1), Down gives 0 and Up gives the last row.
      const int next = key == Qt::Key_Down ? (at + 1) % rows : (at <= 0 ? rows - 1 : at - 1);
      folder_->setCurrentIndex(next);
      // Start is not touched mid-run, because SetRunning(false) settles it at the end.
      if (!running_) start_->setEnabled(!folder_->currentText().isEmpty());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool ClearLinksDialog::focusNextPrevChild(bool next) {
  // Disabled buttons, such as Stop between runs, are skipped by NextInRing.
  QWidget* target = NextInRing({folder_, browse_, start_, stop_, exit_}, focusWidget(), next);
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace veltrix::ui
