/*
 * Owns the Options dialog's model and runs every edit through one loop. Page widgets report user
 * input through OptionsPageContext callbacks, and Change applies the edit to model_. Render then
 * redraws all three pages, the enabled state of each bound control and the current tab from
 * model_. rendering_ marks that redraw, so signals it sets off are dropped rather than changing
 * the model again. Key presses on the children are filtered to add F1 help, Ctrl+Tab page
 * switching and wrapping lists, and Tab order comes from the core's NextTabStop.
 */
#include "ui/dialogs/OptionsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "app/OptionsLists.h"
#include "i18n/StringSlots.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/OptionControlNames.h"
#include "ui/dialogs/OptionsAppearancePage.h"
#include "ui/dialogs/OptionsGeneralPage.h"
#include "ui/dialogs/OptionsProcessingPage.h"
#include "ui/views/EnterClicks.h"

namespace veltrix::ui {

namespace {

using C = OptionControl;

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The drop-down lists whose Up and Down wrap here (the picture lists wrap by
// themselves; the language and encoding boxes keep their own keys).
constexpr std::array<C, 5> WrappingLists{C::FontFaceList, C::HeadingSizeList, C::TextSizeList,
                                         C::FrameWidthList, C::ColourList};

}  // namespace

OptionsDialog::OptionsDialog(OptionsDialogModel model, const InterfaceStrings& strings,
                             const QList<QIcon>& pictures, const QString& imagesFolder, Hooks hooks,
                             QWidget* parent)
    : QDialog(parent), opened_(model), model_(std::move(model)), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("optionsDialog"));
  SetDialogFrame(*this, ToDisplay(strings[Slot::OptionsCaption]));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);

  // Each page gets its own context. All of them point at this dialog's model_, opened_, strings
  // and widgets_, and their callbacks lead back through Change.
  const auto context = [this, &strings] {
    return OptionsPageContext{model_,
                              opened_,
                              strings,
                              widgets_,
                              [this](const std::function<void()>& change) { Change(change); },
                              [this] {
                                if (hooks_.clearAddressBar) hooks_.clearAddressBar();
                              },
                              [this] {
                                // With no hook the button does nothing; an empty path from the
                                // hook keeps the current image.
                                if (!hooks_.chooseImage) return;
                                const std::string path = hooks_.chooseImage();
                                if (!path.empty()) Change([&] { model_.BgImage = path; });
                              },
                              [this](ColourField field) { PickColour(field); }};
  };
  // Page order must match OptionsPage, because tab index i is cast to OptionsPage in the
  // currentChanged handler and Render sets the tab from model_.Page.
  pages_ = {new OptionsGeneralPage(context()), new OptionsAppearancePage(context(), pictures),
            new OptionsProcessingPage(context(), imagesFolder)};
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("optionsPages"));
  const std::array<int, OptionsPageCount> pageCaptions{Slot::GeneralPage, Slot::AppearancePage,
                                                       Slot::ProcessingPage};
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    tabs_->addTab(pages_[i], ToDisplay(strings[pageCaptions[i]]));
  }

  auto* buttons = new QHBoxLayout;
  // A stretch before each button and one after the last spread the three buttons evenly across the
  // row.
  for (auto [control, caption] :
       {std::pair{C::OkButton, QStringLiteral("OK")},
        std::pair{C::ByDefaultButton, ToDisplay(strings[Slot::ByDefault])},
        std::pair{C::CancelButton, ToDisplay(strings[Slot::Cancel])}}) {
    buttons->addStretch(1);
    buttons->addWidget(Button(control, caption));
  }
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // The dialog takes the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The designed client area at 96 dpi, or what the captions need.
  setMinimumSize(671, 359);

  // Every widget inside: the keys of the dialog act wherever the focus is.
  for (QWidget* widget : findChildren<QWidget*>()) widget->installEventFilter(this);
  qApp->installEventFilter(this);  // the caption's "?" (see eventFilter)
  // Enter presses the button that has the focus and no other (see
  // eventFilter): no button is the default.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  // The first render fills every page before currentChanged is connected. Render also sets the
  // tab, and that must not count as a user's page switch.
  Render();

  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    // Tab changes made by Render are ignored, and -1 means no current tab. A user's switch goes
    // through ShowPage, so the core records the page and picks the control to focus.
    if (rendering_ || index < 0) return;
    ShowPage(static_cast<OptionsPage>(index));
  });
}

// Names the button from the table and records it in widgets_, so Render can enable it and Tab
// stops can reach it. It then wires the click: OK to accept, By default to RestoreDefaults through
// Change, and any other control to reject.
QPushButton* OptionsDialog::Button(OptionControl control, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  const std::string_view name = OptionControlName(control);
  button->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  widgets_[static_cast<std::size_t>(control)] = button;
  QFont bold = button->font();
  bold.setBold(true);
  button->setFont(bold);
  button->setMinimumSize(137, 25);
  switch (control) {
    case C::OkButton:
      connect(button, &QPushButton::clicked, this, &OptionsDialog::accept);
      break;
    case C::ByDefaultButton:
      connect(button, &QPushButton::clicked, this,
              [this] { Change([&] { RestoreDefaults(model_); }); });
      break;
    default:
      connect(button, &QPushButton::clicked, this, &QDialog::reject);
      break;
  }
  return button;
}

QWidget* OptionsDialog::ControlWidget(OptionControl control) const {
  return widgets_[static_cast<std::size_t>(control)];
}

// Dropped while rendering. Otherwise a widget signal raised by Render's own updates would rewrite
// the model from a half-drawn page and render again inside the render.
void OptionsDialog::Change(const std::function<void()>& change) {
  if (rendering_) return;
  change();
  Render();
}

// Pages are drawn first, then the enabled states: Enabled has one flag per OptionControl, and
// slots with no widget are skipped. rendering_ is cleared only at the end, so the tab change below
// is also ignored by the currentChanged handler.
void OptionsDialog::Render() {
  rendering_ = true;
  for (OptionsPageWidget* page : pages_) page->Render();
  for (std::size_t i = 0; i < OptionControlCount; ++i) {
    if (widgets_[i] != nullptr) widgets_[i]->setEnabled(model_.Enabled[i]);
  }
  tabs_->setCurrentIndex(static_cast<int>(model_.Page));
  rendering_ = false;
}

void OptionsDialog::ShowPage(OptionsPage page) {
  // The core switches model_.Page and returns the control to focus on that page, which must have a
  // widget. A disabled control is left without focus.
  const OptionControl first = ShowOptionsPage(model_, page);
  Render();
  if (QWidget* widget = ControlWidget(first); widget->isEnabled()) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void OptionsDialog::PickColour(ColourField field) {
  if (!hooks_.chooseColour) return;
  // The chooser opens on the last picked colour; a cancel returns nothing and leaves the model as
  // it is.
  const std::optional<Rgb> colour = hooks_.chooseColour(model_.PickedColour);
  // The veltrix:: prefix reaches the core's PickColour, which this member's own name hides.
  if (colour) Change([&] { veltrix::PickColour(model_, field, *colour); });
}

void OptionsDialog::accept() {
  // ConfirmOptions must run before QDialog::accept, which closes the dialog and hands control back
  // to the caller that reads Model().
  ConfirmOptions(model_);
  Render();
  QDialog::accept();
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done after the base show, so Cancel holds the focus each time the dialog opens.
  ControlWidget(C::CancelButton)->setFocus(Qt::OtherFocusReason);
}

// Scans widgets_ in enum order for the control that owns widget. That is the widget itself, or a
// combo box containing it, such as an editable list whose inner line edit has the focus. A group
// or label that only contains it is passed over. nullptr or a widget no control owns gives
// nullopt, which NextTabStop receives as is.
std::optional<OptionControl> OptionsDialog::StopOf(const QWidget* widget) const {
  for (std::size_t i = 0; i < OptionControlCount; ++i) {
    const QWidget* control = widgets_[i];
    if (control != nullptr && widget != nullptr &&
        (control == widget || control->isAncestorOf(widget))) {
      // A group or label holding the focus widget is no stop; keep looking
      // for the control itself.
      if (control == widget || qobject_cast<const QComboBox*>(control) != nullptr) {
        return static_cast<OptionControl>(i);
      }
    }
  }
  return std::nullopt;
}

bool OptionsDialog::focusNextPrevChild(bool next) {
  const std::optional<OptionControl> stop = NextTabStop(model_, StopOf(focusWidget()), next);
  // Always returns true, so Qt's own focus chain never runs; with no next stop the focus stays
  // where it is.
  if (stop) ControlWidget(*stop)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  // The caption's "?" starts the application's What's This mode: it is left
  // at once (after the event) and the help of the page shown opens instead.
  // The mode's start reaches many objects; the help opens once.
  if (event->type() == QEvent::EnterWhatsThisMode && isVisible() && !helpPending_) {
    // helpPending_ blocks the repeated deliveries until the queued call has run.
    helpPending_ = true;
    // Queued so the mode is left only after this event has been delivered. Returning false lets
    // the event go on to its other receivers.
    QMetaObject::invokeMethod(
        this,
        [this] {
          helpPending_ = false;
          QWhatsThis::leaveWhatsThisMode();
          if (hooks_.showHelp) hooks_.showHelp(HelpTopic(model_.Page));
        },
        Qt::QueuedConnection);
    return false;
  }
  if (event->type() == QEvent::KeyPress &&
      HandleKey(watched, *static_cast<const QKeyEvent*>(event))) {
    return true;
  }
  // Enter acts on check boxes, radios and buttons as a click does.
  if (views::ClickOnEnter(watched, event)) return true;
  return QDialog::eventFilter(watched, event);
}

// Returns true when the key was used here, which keeps it from the watched widget.
bool OptionsDialog::HandleKey(QObject* watched, const QKeyEvent& key) {
  if (key.key() == Qt::Key_F1) {
    if (hooks_.showHelp) hooks_.showHelp(HelpTopic(model_.Page));
    return true;
  }
  // Ctrl+Tab moves forward; Ctrl+Shift+Tab or Ctrl+Backtab moves back.
  if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
      (key.modifiers() & Qt::ControlModifier)) {
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    ShowPage(AdjacentPage(model_.Page, forward));
    return true;
  }
  // Enter in a text box does nothing.
  if (IsEnter(key) && qobject_cast<QLineEdit*>(watched) != nullptr) return true;
  // Up and Down wrap in some drop-down lists.
  if ((key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) && key.modifiers() == Qt::NoModifier) {
    // Only the five lists in WrappingLists. Each must have a widget that is a combo box, as the
    // static_cast assumes. watched may be the list itself or, for an editable list, its line edit.
    for (const C control : WrappingLists) {
      auto* list = static_cast<QComboBox*>(ControlWidget(control));
      if (watched != list && watched != list->lineEdit()) continue;
      // WrapRow gets the current row, the row count and a step of -1 for Up or +1 for Down.
      list->setCurrentIndex(static_cast<int>(
          WrapRow(list->currentIndex(), list->count(), key.key() == Qt::Key_Up ? -1 : +1)));
      return true;
    }
  }
  // Anything else goes on to ClickOnEnter and the base filter.
  return false;
}

}  // namespace veltrix::ui
