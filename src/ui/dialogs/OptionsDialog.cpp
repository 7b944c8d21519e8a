#include "ui/dialogs/OptionsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "i18n/StringSlots.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/OptionsWidgets.h"

namespace veltrix::ui {

namespace {

using C = OptionControl;

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A list row as the combo box shows it: none for a row it does not have.
int ShownRow(std::int64_t row, const QComboBox* list) {
  return row >= 0 && row < list->count() ? static_cast<int>(row) : -1;
}

void SetText(QLineEdit* box, const std::string& bytes, bool isPath = false) {
  const QString text = isPath ? PathToQString(bytes) : ToQString(bytes);
  if (box->text() != text) box->setText(text);
}

}  // namespace

OptionsDialog::OptionsDialog(OptionsDialogModel model, const InterfaceStrings& strings,
                             const QList<QIcon>& pictures, const QString& imagesFolder, Hooks hooks,
                             QWidget* parent)
    : QDialog(parent), model_(std::move(model)), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("optionsDialog"));
  SetDialogFrame(*this, ToQString(strings[Slot::OptionsCaption]));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("optionsPages"));
  tabs_->addTab(BuildGeneralPage(strings), ToQString(strings[Slot::GeneralPage]));
  tabs_->addTab(BuildAppearancePage(strings, pictures), ToQString(strings[Slot::AppearancePage]));
  tabs_->addTab(BuildProcessingPage(strings, imagesFolder),
                ToQString(strings[Slot::ProcessingPage]));

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  byDefault_ = new QPushButton(ToQString(strings[Slot::ByDefault]), this);
  cancel_ = new QPushButton(ToQString(strings[Slot::Cancel]), this);
  Bind(C::OkButton, ok_, "okButton");
  Bind(C::ByDefaultButton, byDefault_, "byDefaultButton");
  Bind(C::CancelButton, cancel_, "cancelButton");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {ok_, byDefault_, cancel_}) {
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setMinimumSize(137, 25);
    buttons->addStretch(1);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The designed client area at 96 dpi, or what the captions need.
  setMinimumSize(671, 359);

  // Every widget inside: the keys of the dialog act wherever the focus is.
  for (QWidget* widget : findChildren<QWidget*>()) widget->installEventFilter(this);
  qApp->installEventFilter(this);  // the caption's "?" (see eventFilter)
  // Enter presses the button that has the focus and no other (see
  // eventFilter): no button is the default.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  Render();
  Connect();
}

void OptionsDialog::Bind(OptionControl control, QWidget* widget, const char* objectName) {
  widgets_[static_cast<std::size_t>(control)] = widget;
  widget->setObjectName(QString::fromLatin1(objectName));
}

QWidget* OptionsDialog::ControlWidget(OptionControl control) const {
  return widgets_[static_cast<std::size_t>(control)];
}

void OptionsDialog::Change(const std::function<void()>& change) {
  if (rendering_) return;
  change();
  Render();
}

void OptionsDialog::Connect() {
  // Text boxes: only what a person types reaches the model, so bytes shown
  // as read are given back unchanged.
  const auto textBox = [this](QLineEdit* box, std::string OptionsDialogModel::*field,
                              bool isPath = false) {
    connect(box, &QLineEdit::textEdited, this, [this, field, isPath](const QString& text) {
      Change([&] { model_.*field = isPath ? PathFromQString(text) : FromQString(text); });
    });
  };
  textBox(indexFile_, &OptionsDialogModel::IndexFileName);
  textBox(framesetFile_, &OptionsDialogModel::FramesetFileName);
  textBox(hhcFile_, &OptionsDialogModel::HhcFileName);
  textBox(image_, &OptionsDialogModel::BgImage, true);
  textBox(previous_, &OptionsDialogModel::Previous);
  textBox(contents_, &OptionsDialogModel::Contents);
  textBox(next_, &OptionsDialogModel::Next);

  for (std::size_t i = 0; i < ColourFieldCount; ++i) {
    const auto field = static_cast<ColourField>(i);
    connect(colourBoxes_[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
      Change([&] { TypeColourText(model_, field, FromQString(text)); });
    });
  }

  const auto flag = [this](QAbstractButton* box, bool OptionsDialogModel::*field) {
    connect(box, &QAbstractButton::clicked, this,
            [this, field](bool checked) { Change([&] { model_.*field = checked; }); });
  };
  flag(closeProgram_, &OptionsDialogModel::CloseProgram);
  flag(autoBrowse_, &OptionsDialogModel::AutoBrowse);
  flag(shellIntegration_, &OptionsDialogModel::ShellIntegration);
  flag(underline_, &OptionsDialogModel::LinkUnder);
  flag(clickToOpen_, &OptionsDialogModel::UseDropList);
  flag(removeIFrames_, &OptionsDialogModel::DeleteIFrame);
  flag(externalLinks_, &OptionsDialogModel::Correct);
  const auto rule = [this](QAbstractButton* box, void (*click)(OptionsDialogModel&, bool)) {
    connect(box, &QAbstractButton::clicked, this,
            [this, click](bool checked) { Change([&] { click(model_, checked); }); });
  };
  rule(top_, ClickTop);
  rule(bottom_, ClickBottom);
  rule(graph_, ClickGraph);
  rule(addImages_, ClickAddImages);

  for (std::size_t i = 0; i < 3; ++i) {
    connect(titles_[i], &QRadioButton::clicked, this,
            [this, i] { Change([&] { model_.Titles = static_cast<TitleSource>(i); }); });
    connect(priority_[i], &QRadioButton::clicked, this,
            [this, i] { Change([&] { model_.Priority = static_cast<PriorityChoice>(i); }); });
    connect(topPosition_[i], &QRadioButton::clicked, this,
            [this, i] { Change([&] { model_.TopPosition = static_cast<LinkPosition>(i); }); });
    connect(bottomPosition_[i], &QRadioButton::clicked, this,
            [this, i] { Change([&] { model_.BottomPosition = static_cast<LinkPosition>(i); }); });
  }

  const auto row = [this](QComboBox* list, std::int64_t OptionsDialogModel::*field) {
    connect(list, &QComboBox::currentIndexChanged, this, [this, field](int index) {
      if (index >= 0) Change([&] { model_.*field = index; });
    });
  };
  row(language_, &OptionsDialogModel::LanguageRow);
  row(fontFace_, &OptionsDialogModel::FontRow);
  row(headingSize_, &OptionsDialogModel::HeadingSizeRow);
  row(textSize_, &OptionsDialogModel::TextSizeRow);
  row(frameWidth_, &OptionsDialogModel::FrameWidthRow);
  row(folderPictures_, &OptionsDialogModel::FolderPictureRow);
  row(topicPictures_, &OptionsDialogModel::TopicPictureRow);
  row(colourList_, &OptionsDialogModel::ColourRow);
  connect(encoding_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    Change([&] { model_.EncodingText = FromQString(text); });
  });

  connect(static_cast<QAbstractButton*>(ControlWidget(C::ClearButton)), &QAbstractButton::clicked,
          this, [this] {
            if (hooks_.clearAddressBar) hooks_.clearAddressBar();
          });
  connect(static_cast<QAbstractButton*>(ControlWidget(C::ImageBrowse)), &QAbstractButton::clicked,
          this, [this] {
            if (!hooks_.chooseImage) return;
            const std::string path = hooks_.chooseImage();
            if (!path.empty()) Change([&] { model_.BgImage = path; });
          });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (rendering_ || index < 0) return;
    ShowPage(static_cast<OptionsPage>(index));
  });
  connect(ok_, &QPushButton::clicked, this, &OptionsDialog::accept);
  connect(byDefault_, &QPushButton::clicked, this,
          [this] { Change([&] { RestoreDefaults(model_); }); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::Render() {
  rendering_ = true;
  SetText(indexFile_, model_.IndexFileName);
  SetText(framesetFile_, model_.FramesetFileName);
  SetText(hhcFile_, model_.HhcFileName);
  for (std::size_t i = 0; i < 3; ++i) {
    titles_[i]->setAutoExclusive(false);
    titles_[i]->setChecked(model_.Titles == static_cast<TitleSource>(i));
    titles_[i]->setAutoExclusive(true);
    priority_[i]->setChecked(model_.Priority == static_cast<PriorityChoice>(i));
    topPosition_[i]->setAutoExclusive(false);
    topPosition_[i]->setChecked(model_.TopPosition == static_cast<LinkPosition>(i));
    topPosition_[i]->setAutoExclusive(true);
    bottomPosition_[i]->setAutoExclusive(false);
    bottomPosition_[i]->setChecked(model_.BottomPosition == static_cast<LinkPosition>(i));
    bottomPosition_[i]->setAutoExclusive(true);
  }
  language_->setCurrentIndex(ShownRow(model_.LanguageRow, language_));
  if (encoding_->currentText() != ToQString(model_.EncodingText)) {
    encoding_->setCurrentIndex(encoding_->findText(ToQString(model_.EncodingText)));
    encoding_->setEditText(ToQString(model_.EncodingText));
  }
  closeProgram_->setChecked(model_.CloseProgram);
  autoBrowse_->setChecked(model_.AutoBrowse);
  shellIntegration_->setChecked(model_.ShellIntegration);

  fontFace_->setCurrentIndex(ShownRow(model_.FontRow, fontFace_));
  headingSize_->setCurrentIndex(ShownRow(model_.HeadingSizeRow, headingSize_));
  textSize_->setCurrentIndex(ShownRow(model_.TextSizeRow, textSize_));
  for (std::size_t i = 0; i < ColourFieldCount; ++i) {
    QLineEdit* box = colourBoxes_[i];
    const QString text = ToQString(model_.ColourTexts[i]);
    if (box->text() != text) {
      box->setText(text);
      box->end(false);
    }
    swatches_[i]->SetColour(model_.Colours[i].SwatchColour);
  }
  underline_->setChecked(model_.LinkUnder);
  SetText(image_, model_.BgImage, true);
  frameWidth_->setCurrentIndex(ShownRow(model_.FrameWidthRow, frameWidth_));
  clickToOpen_->setChecked(model_.UseDropList);
  addImages_->setChecked(model_.UseImage);
  folderPictures_->setCurrentIndex(ShownRow(model_.FolderPictureRow, folderPictures_));
  topicPictures_->setCurrentIndex(ShownRow(model_.TopicPictureRow, topicPictures_));

  top_->setChecked(model_.Top);
  bottom_->setChecked(model_.Bottom);
  SetText(previous_, model_.Previous);
  SetText(contents_, model_.Contents);
  SetText(next_, model_.Next);
  graph_->setChecked(model_.Graph);
  colourList_->setCurrentIndex(ShownRow(model_.ColourRow, colourList_));
  preview_->SetSet(model_.ColourRow);
  removeIFrames_->setChecked(model_.DeleteIFrame);
  externalLinks_->setChecked(model_.Correct);

  for (std::size_t i = 0; i < OptionControlCount; ++i) {
    if (widgets_[i] != nullptr) widgets_[i]->setEnabled(model_.Enabled[i]);
  }
  tabs_->setCurrentIndex(static_cast<int>(model_.Page));
  rendering_ = false;
}

void OptionsDialog::ShowPage(OptionsPage page) {
  const OptionControl first = ShowOptionsPage(model_, page);
  Render();
  if (QWidget* widget = ControlWidget(first); widget->isEnabled()) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void OptionsDialog::PickColour(ColourField field) {
  if (!hooks_.chooseColour) return;
  const std::optional<Rgb> colour = hooks_.chooseColour(model_.PickedColour);
  if (colour) Change([&] { veltrix::PickColour(model_, field, *colour); });
}

void OptionsDialog::accept() {
  ConfirmOptions(model_);
  Render();
  QDialog::accept();
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  cancel_->setFocus(Qt::OtherFocusReason);
}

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
  if (stop) ControlWidget(*stop)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  // The caption's "?" starts the application's What's This mode: it is left
  // at once (after the event) and the help of the page shown opens instead.
  // The mode's start reaches many objects; the help opens once.
  if (event->type() == QEvent::EnterWhatsThisMode && isVisible() && !helpPending_) {
    helpPending_ = true;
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
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F1) {
    if (hooks_.showHelp) hooks_.showHelp(HelpTopic(model_.Page));
    return true;
  }
  if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
      (key->modifiers() & Qt::ControlModifier)) {
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    ShowPage(AdjacentPage(model_.Page, forward));
    return true;
  }
  // Enter acts on check boxes, radios and buttons as a click does; in text
  // boxes it does nothing.
  if (IsEnter(key)) {
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
      if (auto* radio = qobject_cast<QRadioButton*>(button); radio && radio->isChecked()) {
        return true;
      }
      button->click();
      return true;
    }
    if (qobject_cast<QLineEdit*>(watched) != nullptr) return true;
  }
  // Up and Down wrap in the drop-down lists (the picture lists wrap by
  // themselves); the language and encoding boxes keep their own keys.
  if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
      key->modifiers() == Qt::NoModifier) {
    for (QComboBox* list : {fontFace_, headingSize_, textSize_, frameWidth_, colourList_}) {
      if (watched != list && watched != list->lineEdit()) continue;
      list->setCurrentIndex(static_cast<int>(
          WrapRow(list->currentIndex(), list->count(), key->key() == Qt::Key_Up ? -1 : +1)));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace veltrix::ui
