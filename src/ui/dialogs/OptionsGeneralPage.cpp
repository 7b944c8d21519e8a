/*
 * Builds the "General" options page from group boxes of file names, title source, language and
 * encoding, index contents, program settings and priority. Every control is registered with Bind
 * under its OptionControl before it is used. Connect then wires each control's signal to a model
 * field through the base-class helpers. Render writes the model back into the controls. The
 * constructor calls Connect last, because Connect needs every widget pointer to exist.
 */
#include "ui/dialogs/OptionsGeneralPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

#include "app/OptionsLists.h"
#include "i18n/StringSlots.h"
#include "platform/ShellIntegration.h"
#include "ui/QtText.h"

namespace veltrix::ui {

namespace {

using C = OptionControl;

// A group of three radio buttons, one above the other.
QGroupBox* RadioGroup(const QString& caption, std::array<QRadioButton*, 3>& radios,
                      const std::array<QString, 3>& captions, QWidget* parent) {
  // The group owns the new radios and the caller's array receives them. Slot i of `radios`
  // therefore holds caption i, which the callers' Bind and ChoiceToModel calls use as choice i.
  auto* group = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(group);
  for (std::size_t i = 0; i < radios.size(); ++i) {
    radios[i] = new QRadioButton(captions[i], group);
    layout->addWidget(radios[i]);
  }
  return group;
}

}  // namespace

OptionsGeneralPage::OptionsGeneralPage(OptionsPageContext context)
    : OptionsPageWidget(std::move(context)) {
  auto* names = new QGroupBox(Text(Slot::FilenamesGroup), this);
  auto* namesGrid = GridIn(names);
  indexFile_ = Bind(C::IndexFileBox, new QLineEdit(names));
  framesetFile_ = Bind(C::FramesetFileBox, new QLineEdit(names));
  hhcFile_ = Bind(C::HhcFileBox, new QLineEdit(names));
  // Each row lists its caption slot, its box, and the fixed suffix shown to the right of that box.
  const std::array<std::tuple<int, QLineEdit*, const char*>, 3> nameRows{
      {{Slot::IndexFileLabel, indexFile_, ".html"},
       {Slot::FramesetFileLabel, framesetFile_, ".html"},
       {Slot::HhcFileLabel, hhcFile_, ".hhc"}}};
  int row = 0;
  for (const auto& [slot, box, extension] : nameRows) {
    auto* label = new QLabel(Text(slot), names);
    label->setBuddy(box);
    box->setMinimumWidth(101);
    namesGrid->addWidget(label, row, 0);
    namesGrid->addWidget(box, row, 1);
    namesGrid->addWidget(new QLabel(QString::fromLatin1(extension), names), row, 2);
    ++row;
  }
  // A CHM is compiled from the HHC named just above.
  chm_ = Bind(C::ChmBox, new QCheckBox(Text(Slot::CompileChm), names));
  // The loop leaves row at 3, so the check box takes the fourth row and spans all three columns.
  namesGrid->addWidget(chm_, row, 0, 1, 3);

  // RadioGroup fills titles_ here, so the Bind calls for the individual radios must come after it.
  auto* titles = Bind(
      C::ItemsTitlesGroup,
      RadioGroup(Text(Slot::ItemsTitlesGroup), titles_,
                 {Text(Slot::UseFilenames), Text(Slot::UseTitles), Text(Slot::UseHeadings)}, this));
  Bind(C::UseFileNames, titles_[0]);
  Bind(C::UseTitles, titles_[1]);
  Bind(C::UseHeadings, titles_[2]);
  cleanTitles_ = Bind(C::CleanTitlesBox, new QCheckBox(Text(Slot::CleanTitles), titles));
  // The group's layout is the QVBoxLayout made by RadioGroup, so the check box sits below the
  // three radios.
  titles->layout()->addWidget(cleanTitles_);

  auto* languages = new QGroupBox(Text(Slot::LanguagesGroup), this);
  auto* languagesGrid = GridIn(languages);
  language_ = Bind(C::LanguageList, OptionList(model_.LanguageRows, true, 329, languages));
  // Both lists are editable and at least 329 wide. The encoding is read as text in Connect rather
  // than as a row.
  encoding_ = Bind(C::EncodingList, OptionList(EncodingRows(), true, 329, languages));
  auto* languageLabel = new QLabel(Text(Slot::InterfaceLanguageLabel), languages);
  auto* encodingLabel = new QLabel(Text(Slot::EncodingLabel), languages);
  languageLabel->setBuddy(language_);
  encodingLabel->setBuddy(encoding_);
  languagesGrid->addWidget(languageLabel, 0, 0);
  languagesGrid->addWidget(language_, 0, 1);
  languagesGrid->addWidget(encodingLabel, 1, 0);
  languagesGrid->addWidget(encoding_, 1, 1);
  // The label column takes the spare width, and the lists stay at their minimum width.
  languagesGrid->setColumnStretch(0, 1);

  // What the scan leaves out and how folders show in the index.
  auto* contents = new QGroupBox(Text(Slot::IndexContentsGroup), this);
  auto* contentsGrid = GridIn(contents);
  auto* excludeLabel = new QLabel(Text(Slot::ExcludeLabel), contents);
  exclude_ = Bind(C::ExcludeBox, new QLineEdit(contents));
  // The placeholder is only a hint: an empty box stays empty in the model, because only typing
  // reaches it.
  exclude_->setPlaceholderText(QStringLiteral("_static;genindex*.html;search.html"));
  exclude_->setAccessibleName(excludeLabel->text());
  excludeLabel->setBuddy(exclude_);
  folderPages_ = Bind(C::FolderPagesBox, new QCheckBox(Text(Slot::FolderPages), contents));
  contentsGrid->addWidget(excludeLabel, 0, 0);
  contentsGrid->addWidget(exclude_, 0, 1);
  contentsGrid->addWidget(folderPages_, 1, 0, 1, 2);
  contentsGrid->setColumnStretch(1, 1);

  auto* program = new QGroupBox(Text(Slot::ProgramSettingsGroup), this);
  auto* programGrid = GridIn(program);
  auto* clear = Bind(C::ClearButton, new QPushButton(Text(Slot::ClearButton), program));
  clear->setMinimumWidth(81);
  programGrid->addWidget(new QLabel(Text(Slot::ClearAddressBarLabel), program), 0, 0);
  programGrid->addWidget(clear, 0, 1, Qt::AlignLeft);
  closeProgram_ = Bind(C::CloseProgramBox, new QCheckBox(Text(Slot::CloseProgram), program));
  autoBrowse_ = Bind(C::AutoBrowseBox, new QCheckBox(Text(Slot::AutoBrowse), program));
  // The caption is built from the raw string with the name inserted, and only then converted for
  // display. This is why Text() is not used here.
  shellIntegration_ =
      Bind(C::ShellIntegrationBox,
           new QCheckBox(
               ToDisplay(InsertName(context_.strings[Slot::IntegrateToContextMenu], OpenInVeltrix)),
               program));
  programGrid->addWidget(closeProgram_, 1, 0, 1, 2);
  programGrid->addWidget(autoBrowse_, 2, 0, 1, 2);
  programGrid->addWidget(shellIntegration_, 3, 0, 1, 2);
  programGrid->setColumnStretch(1, 1);
  // Clearing the address bar is the window's work. It goes through the context callback and never
  // touches the model.
  connect(clear, &QPushButton::clicked, this, [this] { context_.clearAddressBar(); });

  auto* priority = RadioGroup(
      Text(Slot::PriorityGroup), priority_,
      {Text(Slot::PriorityHigh), Text(Slot::PriorityNormal), Text(Slot::PriorityLow)}, this);
  Bind(C::PriorityHigh, priority_[0]);
  Bind(C::PriorityNormal, priority_[1]);
  Bind(C::PriorityLow, priority_[2]);

  // Two columns of equal width above, the languages and the index contents
  // across, then the program settings beside the narrower priority group
  // (441 : 217).
  auto* grid = new QGridLayout(this);
  grid->addWidget(names, 0, 0, 1, 2);
  grid->addWidget(titles, 0, 2);
  grid->addWidget(languages, 1, 0, 1, 3);
  grid->addWidget(contents, 2, 0, 1, 3);
  grid->addWidget(program, 3, 0, 1, 2);
  grid->addWidget(priority, 3, 2);
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 3);
  // Row 4 holds nothing, and its stretch keeps all the groups at the top of the page.
  grid->setRowStretch(4, 1);
  Connect();
}

void OptionsGeneralPage::Connect() {
  TextToModel(indexFile_, &OptionsDialogModel::IndexFileName);
  TextToModel(framesetFile_, &OptionsDialogModel::FramesetFileName);
  TextToModel(hhcFile_, &OptionsDialogModel::HhcFileName);
  FlagToModel(chm_, &OptionsDialogModel::Chm);
  ChoiceToModel(titles_, &OptionsDialogModel::Titles);
  FlagToModel(cleanTitles_, &OptionsDialogModel::CleanTitles);
  TextToModel(exclude_, &OptionsDialogModel::Exclude);
  FlagToModel(folderPages_, &OptionsDialogModel::FolderPages);
  RowToModel(language_, &OptionsDialogModel::LanguageRow);
  // The encoding is taken from the current text, so an encoding typed in and not among the rows
  // still reaches the model. The text is compared against the opened value like the other texts.
  connect(encoding_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    context_.change([&] { model_.EncodingText = FromDisplay(context_.opened.EncodingText, text); });
  });
  FlagToModel(closeProgram_, &OptionsDialogModel::CloseProgram);
  FlagToModel(autoBrowse_, &OptionsDialogModel::AutoBrowse);
  FlagToModel(shellIntegration_, &OptionsDialogModel::ShellIntegration);
  // Priority is a plain PriorityChoice rather than an optional, so the non-template overload
  // applies here.
  ChoiceToModel(priority_, &OptionsDialogModel::Priority);
}

void OptionsGeneralPage::Render() {
  ShowText(indexFile_, ToDisplay(model_.IndexFileName));
  ShowText(framesetFile_, ToDisplay(model_.FramesetFileName));
  ShowText(hhcFile_, ToDisplay(model_.HhcFileName));
  chm_->setChecked(model_.Chm);
  ShowChoice(titles_, model_.Titles);
  cleanTitles_->setChecked(model_.CleanTitles);
  ShowText(exclude_, ToDisplay(model_.Exclude));
  folderPages_->setChecked(model_.FolderPages);
  ShowRow(language_, model_.LanguageRow);
  // Compare first so that an unchanged encoding leaves the list and its cursor alone.
  const QString encoding = ToDisplay(model_.EncodingText);
  if (encoding_->currentText() != encoding) {
    // findText gives -1 for a text not among the rows, which clears the selection. setEditText
    // must come after it, because choosing a row rewrites the edit field.
    encoding_->setCurrentIndex(encoding_->findText(encoding));
    encoding_->setEditText(encoding);
  }
  closeProgram_->setChecked(model_.CloseProgram);
  autoBrowse_->setChecked(model_.AutoBrowse);
  shellIntegration_->setChecked(model_.ShellIntegration);
  // Priority always has a value, so exactly one radio is on. It is wrapped only to reuse the
  // optional-based ShowChoice.
  ShowChoice(priority_, std::optional<PriorityChoice>(model_.Priority));
}

}  // namespace veltrix::ui
