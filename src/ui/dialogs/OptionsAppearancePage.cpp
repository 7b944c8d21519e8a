/*
 * Builds the Appearance page of the Options dialog and keeps it in step with the shared model. The
 * constructor lays out the font lists, the five colour rows, and the background, frameset,
 * advanced and picture groups, passing the controls through Bind with their OptionControl. It
 * calls Connect once every widget exists. Connect sends each user edit into the model through the
 * page's helpers or context_.change. Render writes the model back into every widget, and the
 * dialog calls it after each change.
 */
#include "ui/dialogs/OptionsAppearancePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/OptionsLists.h"
#include "i18n/StringSlots.h"
#include "ui/QtText.h"
#include "ui/dialogs/OptionControlNames.h"
#include "ui/dialogs/OptionsWidgets.h"
#include "ui/dialogs/PictureList.h"

namespace veltrix::ui {

namespace {

using C = OptionControl;

// The "..." button and the hex box of each colour field, in field order.
constexpr std::array<std::pair<C, C>, ColourFieldCount> ColourControls{
    {{C::TextColorBrowse, C::TextColorBox},
     {C::InactiveBrowse, C::InactiveBox},
     {C::ActiveBrowse, C::ActiveBox},
     {C::VisitBrowse, C::VisitBox},
     {C::BackgroundBrowse, C::BackgroundBox}}};

// A colour field's swatch is named after its box: "textColorBox" has
// "textColorSwatch".
QString SwatchName(OptionControl box) {
  std::string_view name = OptionControlName(box);
  // The box name must end in "Box", as each of the five colour box names does: "inactiveBox" loses
  // three characters to become "inactive", then "inactiveSwatch".
  name.remove_suffix(std::string_view("Box").size());
  // The table names are ASCII literals, so Latin-1 conversion keeps them as written.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
         QStringLiteral("Swatch");
}

}  // namespace

OptionsAppearancePage::OptionsAppearancePage(OptionsPageContext context,
                                             const QList<QIcon>& pictures)
    : OptionsPageWidget(std::move(context)) {
  // Left column. Rows 0 to 2 hold the three lists, rows 3 to 6 the four colour rows and row 7 the
  // underline box. The stretch on row 8 keeps them packed at the top.
  auto* textGroup =
      Bind(C::IndexFileTextGroup, new QGroupBox(Text(Slot::IndexFileTextGroup), this));
  auto* textGrid = GridIn(textGroup);
  fontFace_ = Bind(C::FontFaceList, OptionList(FontFaceRows(), false, 145, textGroup));
  headingSize_ = Bind(C::HeadingSizeList, OptionList(HeadingSizeRows(), true, 49, textGroup));
  textSize_ = Bind(C::TextSizeList, OptionList(TextSizeRows(), false, 49, textGroup));
  // Each label is made the list's buddy, so its mnemonic moves the focus to the list.
  const std::array<std::pair<int, QComboBox*>, 3> lists{{{Slot::FontFace, fontFace_},
                                                         {Slot::HeadingFontSize, headingSize_},
                                                         {Slot::FontSize, textSize_}}};
  int row = 0;
  for (const auto& [slot, list] : lists) {
    auto* label = new QLabel(Text(slot), textGroup);
    label->setBuddy(list);
    textGrid->addWidget(label, row, 0);
    textGrid->addWidget(list, row, 1, Qt::AlignRight);
    ++row;
  }
  // Background is left out here because its row goes in the background group below. All five
  // fields still pass through ColourRow, so Connect and Render find every box and swatch slot
  // filled.
  const std::array<std::pair<ColourField, int>, 4> colourRows{
      {{ColourField::TextColor, Slot::HeadingColor},
       {ColourField::Inactive, Slot::LinkColorInactive},
       {ColourField::Active, Slot::LinkColorActive},
       {ColourField::Visit, Slot::LinkColorVisited}}};
  for (const auto& [field, slot] : colourRows) {
    // Each colour row spans both columns; row++ leaves row at 7 for the underline box.
    textGrid->addWidget(ColourRow(field, Text(slot), textGroup), row++, 0, 1, 2);
  }
  auto* underlineLabel = new QLabel(Text(Slot::UnderlineLinks), textGroup);
  underlineLabel->setWordWrap(true);
  // The label carries the wrapping caption, and the bare box sits at the right of the same row.
  underline_ = Bind(C::UnderlineBox, BareCheckBox(underlineLabel, textGroup));
  textGrid->addWidget(underlineLabel, row, 0);
  textGrid->addWidget(underline_, row, 1, Qt::AlignRight);
  textGrid->setRowStretch(row + 1, 1);

  auto* background = Bind(C::BackgroundGroup, new QGroupBox(Text(Slot::BackgroundGroup), this));
  auto* backgroundGrid = GridIn(background);
  // Row 0 spans all three columns. Row 1 holds the image label, box and "..." button, with column
  // 1, the box, taking the spare width.
  backgroundGrid->addWidget(
      ColourRow(ColourField::Background, Text(Slot::BackgroundColor), background), 0, 0, 1, 3);
  auto* imageLabel = new QLabel(Text(Slot::ImageLabel), background);
  image_ = new QLineEdit(background);
  // No OptionControl names the image box, so it gets its object name here rather than through
  // Bind.
  image_->setObjectName(QStringLiteral("imageBox"));
  image_->setMinimumWidth(185);
  imageLabel->setBuddy(image_);
  auto* imageBrowse = Bind(C::ImageBrowse, new QPushButton(QStringLiteral("..."), background));
  imageBrowse->setFixedSize(21, 19);
  backgroundGrid->addWidget(imageLabel, 1, 0);
  backgroundGrid->addWidget(image_, 1, 1);
  backgroundGrid->addWidget(imageBrowse, 1, 2);
  backgroundGrid->setColumnStretch(1, 1);
  // The dialog's chooseImage callback asks the window for a path. A non-empty path is stored as
  // BgImage through Change, and the next Render shows it in image_.
  connect(imageBrowse, &QPushButton::clicked, this, [this] { context_.chooseImage(); });

  auto* frameset = Bind(C::FramesetGroup, new QGroupBox(Text(Slot::FramesetGroup), this));
  auto* framesetGrid = GridIn(frameset);
  frameWidth_ = Bind(C::FrameWidthList, OptionList(FrameWidthRows(), false, 49, frameset));
  auto* frameLabel = new QLabel(Text(Slot::FrameWidth), frameset);
  frameLabel->setBuddy(frameWidth_);
  framesetGrid->addWidget(frameLabel, 0, 0);
  framesetGrid->addWidget(frameWidth_, 0, 1, Qt::AlignRight);

  auto* advanced = Bind(C::AdvancedGroup, new QGroupBox(Text(Slot::AdvancedGroup), this));
  auto* advancedGrid = GridIn(advanced);
  auto* clickLabel = new QLabel(Text(Slot::ClickToOpenLists), advanced);
  auto* imagesLabel = new QLabel(Text(Slot::AddImages), advanced);
  clickToOpen_ = Bind(C::ClickToOpenBox, BareCheckBox(clickLabel, advanced));
  addImages_ = Bind(C::AddImagesBox, BareCheckBox(imagesLabel, advanced));
  advancedGrid->addWidget(clickLabel, 0, 0);
  advancedGrid->addWidget(clickToOpen_, 0, 1, Qt::AlignRight);
  advancedGrid->addWidget(imagesLabel, 1, 0);
  advancedGrid->addWidget(addImages_, 1, 1, Qt::AlignRight);
  auto* styleLabel = new QLabel(Text(Slot::IndexStyleLabel), advanced);
  // The index style rows come straight from the interface strings, classic then modern, so row 0
  // is classic.
  indexStyle_ = Bind(C::IndexStyleList, OptionList({context_.strings[Slot::IndexStyleClassic],
                                                    context_.strings[Slot::IndexStyleModern]},
                                                   false, 73, advanced));
  // The list takes the label's caption as its accessible name.
  indexStyle_->setAccessibleName(styleLabel->text());
  styleLabel->setBuddy(indexStyle_);
  advancedGrid->addWidget(styleLabel, 2, 0);
  advancedGrid->addWidget(indexStyle_, 2, 1, Qt::AlignRight);

  auto* images = Bind(C::ChooseImagesGroup, new QGroupBox(Text(Slot::ChooseImagesGroup), this));
  auto* imagesGrid = GridIn(images);
  // Both picture lists draw their rows from the same picture strip given to the page.
  folderPictures_ =
      Bind(C::FolderPictureList, new PictureList(pictures, FolderPictureRows, 0, 2, images));
  topicPictures_ =
      Bind(C::TopicPictureList, new PictureList(pictures, TopicPictureRows, 8, 1, images));
  folderPictures_->setMinimumWidth(73);
  topicPictures_->setMinimumWidth(73);
  auto* folderLabel = Bind(C::FolderPicturesLabel, new QLabel(Text(Slot::FolderImages), images));
  auto* topicLabel = Bind(C::TopicPicturesLabel, new QLabel(Text(Slot::TopicImages), images));
  folderLabel->setBuddy(folderPictures_);
  topicLabel->setBuddy(topicPictures_);
  imagesGrid->addWidget(folderLabel, 0, 0);
  imagesGrid->addWidget(folderPictures_, 0, 1, Qt::AlignRight);
  imagesGrid->addWidget(topicLabel, 1, 0);
  imagesGrid->addWidget(topicPictures_, 1, 1, Qt::AlignRight);

  // The right column stacks four groups over a trailing stretch. Both columns get stretch 1, so
  // spare width is split evenly between them.
  auto* right = new QVBoxLayout;
  right->addWidget(background);
  right->addWidget(frameset);
  right->addWidget(advanced);
  right->addWidget(images);
  right->addStretch(1);
  auto* columns = new QHBoxLayout(this);
  columns->addWidget(textGroup, 1);
  columns->addLayout(right, 1);
  // Connect runs last because it wires the signals of every control built above.
  Connect();
}

// Indexes ColourControls, swatches_ and colourBoxes_ by the field's value, so the three stay
// aligned. ColourField's order must therefore match ColourControls. It fills the page's slots for
// that field as it goes and returns the row for the caller to place.
QWidget* OptionsAppearancePage::ColourRow(ColourField field, const QString& caption,
                                          QWidget* parent) {
  const auto index = static_cast<std::size_t>(field);
  const auto& [browseControl, boxControl] = ColourControls[index];

  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* label = new QLabel(caption, row);
  swatches_[index] = new ColourSwatch(row);
  swatches_[index]->setObjectName(SwatchName(boxControl));
  auto* browse = Bind(browseControl, new QPushButton(QStringLiteral("..."), row));
  browse->setFixedSize(21, 19);
  colourBoxes_[index] = Bind(boxControl, new QLineEdit(row));
  colourBoxes_[index]->setFixedWidth(70);
  // The caption labels the hex box, not the button, so its mnemonic lands in the text.
  label->setBuddy(colourBoxes_[index]);
  layout->addWidget(label, 1);
  layout->addWidget(swatches_[index]);
  layout->addWidget(browse);
  layout->addWidget(colourBoxes_[index]);
  // The dialog's pickColour opens the window's colour chooser on the last picked colour and,
  // unless it is cancelled, applies the pick to this field through Change.
  connect(browse, &QPushButton::clicked, this, [this, field] { context_.pickColour(field); });
  return row;
}

// Each helper ties one widget's user signal to one model member. The add-images box is the
// exception: it goes through the core rule ClickAddImages instead of a plain flag.
void OptionsAppearancePage::Connect() {
  RowToModel(fontFace_, &OptionsDialogModel::FontRow);
  RowToModel(headingSize_, &OptionsDialogModel::HeadingSizeRow);
  RowToModel(textSize_, &OptionsDialogModel::TextSizeRow);
  for (std::size_t i = 0; i < ColourFieldCount; ++i) {
    const auto field = static_cast<ColourField>(i);
    // textEdited fires for typing, not for Render's setText, so drawing a box never feeds back
    // into the model. The typed text is converted against the field's text as the dialog opened,
    // so an untouched value keeps its original bytes.
    connect(colourBoxes_[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
      context_.change([&] {
        TypeColourText(model_, field, FromDisplay(context_.opened.ColourText(field), text));
      });
    });
  }
  FlagToModel(underline_, &OptionsDialogModel::LinkUnder);
  TextToModel(image_, &OptionsDialogModel::BgImage, true);
  RowToModel(frameWidth_, &OptionsDialogModel::FrameWidthRow);
  FlagToModel(clickToOpen_, &OptionsDialogModel::UseDropList);
  RuleToModel(addImages_, ClickAddImages);
  RowToModel(indexStyle_, &OptionsDialogModel::IndexStyleRow);
  RowToModel(folderPictures_, &OptionsDialogModel::FolderPictureRow);
  RowToModel(topicPictures_, &OptionsDialogModel::TopicPictureRow);
}

// Writes every control from model_. The dialog calls it inside its rendering guard, so signals set
// off here do not change the model.
void OptionsAppearancePage::Render() {
  ShowRow(fontFace_, model_.FontRow);
  ShowRow(headingSize_, model_.HeadingSizeRow);
  ShowRow(textSize_, model_.TextSizeRow);
  for (std::size_t i = 0; i < ColourFieldCount; ++i) {
    QLineEdit* box = colourBoxes_[i];
    const QString text = ToDisplay(model_.ColourTexts[i]);
    // Only a changed text is set. When the user's own keystroke led to this render, the text
    // already matches and the cursor stays where they are typing. A replaced text gets the cursor
    // at its end with nothing selected.
    if (box->text() != text) {
      box->setText(text);
      box->end(false);
    }
    // The swatch takes the model's SwatchColour for the field on every render, whether or not the
    // box text changed.
    swatches_[i]->SetColour(model_.Colours[i].SwatchColour);
  }
  underline_->setChecked(model_.LinkUnder);
  ShowText(image_, PathToQString(model_.BgImage));
  ShowRow(frameWidth_, model_.FrameWidthRow);
  clickToOpen_->setChecked(model_.UseDropList);
  // The box reads back UseImage; its clicks go through ClickAddImages in Connect.
  addImages_->setChecked(model_.UseImage);
  ShowRow(indexStyle_, model_.IndexStyleRow);
  ShowRow(folderPictures_, model_.FolderPictureRow);
  ShowRow(topicPictures_, model_.TopicPictureRow);
}

}  // namespace veltrix::ui
