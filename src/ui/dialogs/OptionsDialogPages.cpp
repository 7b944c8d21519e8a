// The three pages of the Options dialog: groups and controls in the
// designed arrangement, bound to the model's controls.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "i18n/StringSlots.h"
#include "platform/ShellIntegration.h"
#include "ui/QtText.h"
#include "ui/dialogs/OptionsDialog.h"
#include "ui/dialogs/OptionsWidgets.h"
#include "ui/dialogs/PictureList.h"

namespace veltrix::ui {

namespace {

using C = OptionControl;

// Adds rows in order, so row i of the given vector is index i of the combo. An editable list keeps
// NoInsert, so typed text never adds a row. At most 16 rows show when it opens.
QComboBox* List(const std::vector<std::string>& rows, bool editable, int width, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(editable);
  if (editable) list->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& row : rows) list->addItem(ToQString(row));
  list->setMinimumWidth(width);
  list->setMaxVisibleItems(16);
  return list;
}

// A 17 x 17 check box whose caption the label beside it shows.
QCheckBox* BareCheckBox(QLabel* label, QWidget* parent) {
  // The box has no caption of its own. The label's text becomes its accessible name, and the buddy
  // link lets the label's mnemonic focus the box.
  auto* box = new QCheckBox(parent);
  box->setFixedSize(17, 17);
  box->setAccessibleName(label->text());
  label->setBuddy(box);
  return box;
}

// The same margins and spacing for every group's grid; passing the group makes it the layout's
// owner.
QGridLayout* GridIn(QGroupBox* group) {
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(12, 8, 12, 8);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  return grid;
}

}  // namespace

// Builds the General page as a widget with no parent, for the caller to place. It stores the
// controls in the dialog's members and binds each to its OptionControl and object name. The text
// lambda holds strings by reference, so it is used only during this call.
QWidget* OptionsDialog::BuildGeneralPage(const InterfaceStrings& strings) {
  auto* page = new QWidget;
  const auto text = [&](int slot) { return ToQString(strings[slot]); };

  auto* names = new QGroupBox(text(Slot::FilenamesGroup), page);
  auto* namesGrid = GridIn(names);
  indexFile_ = new QLineEdit(names);
  framesetFile_ = new QLineEdit(names);
  hhcFile_ = new QLineEdit(names);
  const std::array<std::pair<int, QLineEdit*>, 3> nameRows{
      {{Slot::IndexFileLabel, indexFile_},
       {Slot::FramesetFileLabel, framesetFile_},
       {Slot::HhcFileLabel, hhcFile_}}};
  int row = 0;
  // Each name box gets its label in column 0 and a fixed extension in column 2: ".hhc" for the hhc
  // box and ".html" for the other two.
  for (const auto& [slot, box] : nameRows) {
    auto* label = new QLabel(text(slot), names);
    label->setBuddy(box);
    box->setMinimumWidth(101);
    namesGrid->addWidget(label, row, 0);
    namesGrid->addWidget(box, row, 1);
    namesGrid->addWidget(
        new QLabel(box == hhcFile_ ? QStringLiteral(".hhc") : QStringLiteral(".html"), names), row,
        2);
    ++row;
  }
  // Bound after the loop; the object names given here are the same as those in OptionControlName's
  // table.
  Bind(C::IndexFileBox, indexFile_, "indexFileBox");
  Bind(C::FramesetFileBox, framesetFile_, "framesetFileBox");
  Bind(C::HhcFileBox, hhcFile_, "hhcFileBox");

  auto* titles = new QGroupBox(text(Slot::ItemsTitlesGroup), page);
  auto* titlesLayout = new QVBoxLayout(titles);
  const std::array<std::tuple<int, C, const char*>, 3> titleRadios{
      {{Slot::UseFilenames, C::UseFileNames, "useFileNamesRadio"},
       {Slot::UseTitles, C::UseTitles, "useTitlesRadio"},
       {Slot::UseHeadings, C::UseHeadings, "useHeadingsRadio"}}};
  // titles_[0], [1] and [2] hold file names, titles and headings, in the order of the three
  // controls.
  for (std::size_t i = 0; i < titleRadios.size(); ++i) {
    const auto& [slot, control, name] = titleRadios[i];
    titles_[i] = new QRadioButton(text(slot), titles);
    titlesLayout->addWidget(titles_[i]);
    Bind(control, titles_[i], name);
  }
  Bind(C::ItemsTitlesGroup, titles, "itemsTitlesGroup");

  auto* languages = new QGroupBox(text(Slot::LanguagesGroup), page);
  auto* languagesGrid = GridIn(languages);
  // The language rows come from the model as it stands at this call, and the encoding rows from
  // EncodingRows(). Both lists are editable and at least 329 wide.
  language_ = List(model_.LanguageRows, true, 329, languages);
  encoding_ = List(EncodingRows(), true, 329, languages);
  auto* languageLabel = new QLabel(text(Slot::InterfaceLanguageLabel), languages);
  auto* encodingLabel = new QLabel(text(Slot::EncodingLabel), languages);
  languageLabel->setBuddy(language_);
  encodingLabel->setBuddy(encoding_);
  languagesGrid->addWidget(languageLabel, 0, 0);
  languagesGrid->addWidget(language_, 0, 1);
  languagesGrid->addWidget(encodingLabel, 1, 0);
  languagesGrid->addWidget(encoding_, 1, 1);
  // Column 0, the labels, takes the spare width, which pushes the lists to the right.
  languagesGrid->setColumnStretch(0, 1);
  Bind(C::LanguageList, language_, "languageList");
  Bind(C::EncodingList, encoding_, "encodingList");

  auto* program = new QGroupBox(text(Slot::ProgramSettingsGroup), page);
  auto* programGrid = GridIn(program);
  auto* clear = new QPushButton(text(Slot::ClearButton), program);
  clear->setMinimumWidth(81);
  programGrid->addWidget(new QLabel(text(Slot::ClearAddressBarLabel), program), 0, 0);
  programGrid->addWidget(clear, 0, 1, Qt::AlignLeft);
  closeProgram_ = new QCheckBox(text(Slot::CloseProgram), program);
  autoBrowse_ = new QCheckBox(text(Slot::AutoBrowse), program);
  // The caption is the translated text passed through InsertName.
  shellIntegration_ = new QCheckBox(
      ToQString(InsertName(strings[Slot::IntegrateToContextMenu], OpenInVeltrix)), program);
  // The three check boxes each span both columns under the clear row.
  programGrid->addWidget(closeProgram_, 1, 0, 1, 2);
  programGrid->addWidget(autoBrowse_, 2, 0, 1, 2);
  programGrid->addWidget(shellIntegration_, 3, 0, 1, 2);
  programGrid->setColumnStretch(1, 1);
  Bind(C::ClearButton, clear, "clearButton");
  Bind(C::CloseProgramBox, closeProgram_, "closeProgramBox");
  Bind(C::AutoBrowseBox, autoBrowse_, "autoBrowseBox");
  Bind(C::ShellIntegrationBox, shellIntegration_, "shellIntegrationBox");

  auto* priority = new QGroupBox(text(Slot::PriorityGroup), page);
  auto* priorityLayout = new QVBoxLayout(priority);
  const std::array<std::tuple<int, C, const char*>, 3> priorityRadios{
      {{Slot::PriorityHigh, C::PriorityHigh, "priorityHighRadio"},
       {Slot::PriorityNormal, C::PriorityNormal, "priorityNormalRadio"},
       {Slot::PriorityLow, C::PriorityLow, "priorityLowRadio"}}};
  // priority_[0], [1] and [2] hold high, normal and low in that order.
  for (std::size_t i = 0; i < priorityRadios.size(); ++i) {
    const auto& [slot, control, name] = priorityRadios[i];
    priority_[i] = new QRadioButton(text(slot), priority);
    priorityLayout->addWidget(priority_[i]);
    Bind(control, priority_[i], name);
  }

  // Two columns of equal width above, the languages across, then the
  // program settings beside the narrower priority group (441 : 217).
  auto* grid = new QGridLayout(page);
  grid->addWidget(names, 0, 0, 1, 2);
  grid->addWidget(titles, 0, 2);
  grid->addWidget(languages, 1, 0, 1, 3);
  grid->addWidget(program, 2, 0, 1, 2);
  grid->addWidget(priority, 2, 2);
  // names spans columns 0 and 1 (stretch 2 + 1 = 3) and titles takes column 2 (stretch 3), so
  // spare width splits evenly between them. Row 3's stretch keeps the groups at the top.
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 3);
  grid->setRowStretch(3, 1);
  return page;
}

// Builds the caption, swatch, "..." button and hex box of one colour field, and stores the swatch
// and box at the field's index in swatches_ and colourBoxes_. The Controls table must list the
// fields in ColourField order.
QWidget* OptionsDialog::BuildColourRow(ColourField field, const QString& caption, QWidget* parent) {
  static constexpr std::array<std::tuple<C, C, const char*>, ColourFieldCount> Controls{
      {{C::TextColorBrowse, C::TextColorBox, "textColor"},
       {C::InactiveBrowse, C::InactiveBox, "inactive"},
       {C::ActiveBrowse, C::ActiveBox, "active"},
       {C::VisitBrowse, C::VisitBox, "visit"},
       {C::BackgroundBrowse, C::BackgroundBox, "background"}}};
  const auto index = static_cast<std::size_t>(field);
  const auto& [browseControl, boxControl, name] = Controls[index];

  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* label = new QLabel(caption, row);
  swatches_[index] = new ColourSwatch(row);
  auto* browse = new QPushButton(QStringLiteral("..."), row);
  browse->setFixedSize(21, 19);
  colourBoxes_[index] = new QLineEdit(row);
  colourBoxes_[index]->setFixedWidth(70);
  label->setBuddy(colourBoxes_[index]);
  layout->addWidget(label, 1);
  layout->addWidget(swatches_[index]);
  layout->addWidget(browse);
  layout->addWidget(colourBoxes_[index]);
  // The names come from the row's base: "textColor" gives "textColorSwatch", "textColorBrowse" and
  // "textColorBox", the last two matching the control table.
  swatches_[index]->setObjectName(QStringLiteral("%1Swatch").arg(QLatin1String(name)));
  // The temporary string lives only until the end of the statement, so Bind must not keep the char
  // pointer.
  Bind(browseControl, browse, (std::string(name) + "Browse").c_str());
  Bind(boxControl, colourBoxes_[index], (std::string(name) + "Box").c_str());
  // The click opens the colour chooser for this field.
  connect(browse, &QPushButton::clicked, this, [this, field] { PickColour(field); });
  return row;
}

// Builds the Appearance page as a widget with no parent. It fills the dialog's font, colour,
// background, frameset, advanced and picture members and binds each with its object name.
QWidget* OptionsDialog::BuildAppearancePage(const InterfaceStrings& strings,
                                            const QList<QIcon>& pictures) {
  auto* page = new QWidget;
  const auto text = [&](int slot) { return ToQString(strings[slot]); };

  // Rows 0 to 2 take the three lists, rows 3 to 6 the four colour rows (row++ after each) and row
  // 7 the underline box. The stretch on row 8 packs them at the top.
  auto* textGroup = new QGroupBox(text(Slot::IndexFileTextGroup), page);
  auto* textGrid = GridIn(textGroup);
  fontFace_ = List(FontFaceRows(), false, 145, textGroup);
  headingSize_ = List(HeadingSizeRows(), true, 49, textGroup);
  textSize_ = List(TextSizeRows(), false, 49, textGroup);
  const std::array<std::pair<int, QComboBox*>, 3> lists{{{Slot::FontFace, fontFace_},
                                                         {Slot::HeadingFontSize, headingSize_},
                                                         {Slot::FontSize, textSize_}}};
  int row = 0;
  for (const auto& [slot, list] : lists) {
    auto* label = new QLabel(text(slot), textGroup);
    label->setBuddy(list);
    textGrid->addWidget(label, row, 0);
    textGrid->addWidget(list, row, 1, Qt::AlignRight);
    ++row;
  }
  Bind(C::FontFaceList, fontFace_, "fontFaceList");
  Bind(C::HeadingSizeList, headingSize_, "headingSizeList");
  Bind(C::TextSizeList, textSize_, "textSizeList");
  // Background is not in this list because its colour row goes in the background group. All five
  // indexes of swatches_ and colourBoxes_ are still filled by the end.
  const std::array<std::pair<ColourField, int>, 4> colourRows{
      {{ColourField::TextColor, Slot::HeadingColor},
       {ColourField::Inactive, Slot::LinkColorInactive},
       {ColourField::Active, Slot::LinkColorActive},
       {ColourField::Visit, Slot::LinkColorVisited}}};
  for (const auto& [field, slot] : colourRows) {
    textGrid->addWidget(BuildColourRow(field, text(slot), textGroup), row++, 0, 1, 2);
  }
  auto* underlineLabel = new QLabel(text(Slot::UnderlineLinks), textGroup);
  underlineLabel->setWordWrap(true);
  underline_ = BareCheckBox(underlineLabel, textGroup);
  textGrid->addWidget(underlineLabel, row, 0);
  textGrid->addWidget(underline_, row, 1, Qt::AlignRight);
  textGrid->setRowStretch(row + 1, 1);
  Bind(C::IndexFileTextGroup, textGroup, "indexFileTextGroup");
  Bind(C::UnderlineBox, underline_, "underlineBox");

  auto* background = new QGroupBox(text(Slot::BackgroundGroup), page);
  auto* backgroundGrid = GridIn(background);
  // Row 0 spans the three columns, and column 1, the image box, takes the spare width.
  backgroundGrid->addWidget(
      BuildColourRow(ColourField::Background, text(Slot::BackgroundColor), background), 0, 0, 1, 3);
  auto* imageLabel = new QLabel(text(Slot::ImageLabel), background);
  image_ = new QLineEdit(background);
  // No OptionControl names the image box, so it is named directly and never bound.
  image_->setObjectName(QStringLiteral("imageBox"));
  image_->setMinimumWidth(185);
  imageLabel->setBuddy(image_);
  auto* imageBrowse = new QPushButton(QStringLiteral("..."), background);
  imageBrowse->setFixedSize(21, 19);
  backgroundGrid->addWidget(imageLabel, 1, 0);
  backgroundGrid->addWidget(image_, 1, 1);
  backgroundGrid->addWidget(imageBrowse, 1, 2);
  backgroundGrid->setColumnStretch(1, 1);
  Bind(C::BackgroundGroup, background, "backgroundGroup");
  Bind(C::ImageBrowse, imageBrowse, "imageBrowse");

  auto* frameset = new QGroupBox(text(Slot::FramesetGroup), page);
  auto* framesetGrid = GridIn(frameset);
  frameWidth_ = List(FrameWidthRows(), false, 49, frameset);
  auto* frameLabel = new QLabel(text(Slot::FrameWidth), frameset);
  frameLabel->setBuddy(frameWidth_);
  framesetGrid->addWidget(frameLabel, 0, 0);
  framesetGrid->addWidget(frameWidth_, 0, 1, Qt::AlignRight);
  Bind(C::FramesetGroup, frameset, "framesetGroup");
  Bind(C::FrameWidthList, frameWidth_, "frameWidthList");

  auto* advanced = new QGroupBox(text(Slot::AdvancedGroup), page);
  auto* advancedGrid = GridIn(advanced);
  auto* clickLabel = new QLabel(text(Slot::ClickToOpenLists), advanced);
  auto* imagesLabel = new QLabel(text(Slot::AddImages), advanced);
  // Both are bare check boxes whose captions sit in the labels to their left.
  clickToOpen_ = BareCheckBox(clickLabel, advanced);
  addImages_ = BareCheckBox(imagesLabel, advanced);
  advancedGrid->addWidget(clickLabel, 0, 0);
  advancedGrid->addWidget(clickToOpen_, 0, 1, Qt::AlignRight);
  advancedGrid->addWidget(imagesLabel, 1, 0);
  advancedGrid->addWidget(addImages_, 1, 1, Qt::AlignRight);
  Bind(C::AdvancedGroup, advanced, "advancedGroup");
  Bind(C::ClickToOpenBox, clickToOpen_, "clickToOpenBox");
  Bind(C::AddImagesBox, addImages_, "addImagesBox");

  auto* images = new QGroupBox(text(Slot::ChooseImagesGroup), page);
  auto* imagesGrid = GridIn(images);
  // Both picture lists draw their rows from the same picture strip.
  folderPictures_ = new PictureList(pictures, FolderPictureRows, 0, 2, images);
  topicPictures_ = new PictureList(pictures, TopicPictureRows, 8, 1, images);
  folderPictures_->setMinimumWidth(73);
  topicPictures_->setMinimumWidth(73);
  auto* folderLabel = new QLabel(text(Slot::FolderImages), images);
  auto* topicLabel = new QLabel(text(Slot::TopicImages), images);
  folderLabel->setBuddy(folderPictures_);
  topicLabel->setBuddy(topicPictures_);
  imagesGrid->addWidget(folderLabel, 0, 0);
  imagesGrid->addWidget(folderPictures_, 0, 1, Qt::AlignRight);
  imagesGrid->addWidget(topicLabel, 1, 0);
  imagesGrid->addWidget(topicPictures_, 1, 1, Qt::AlignRight);
  Bind(C::ChooseImagesGroup, images, "chooseImagesGroup");
  Bind(C::FolderPicturesLabel, folderLabel, "folderPicturesLabel");
  Bind(C::FolderPictureList, folderPictures_, "folderPictureList");
  Bind(C::TopicPicturesLabel, topicLabel, "topicPicturesLabel");
  Bind(C::TopicPictureList, topicPictures_, "topicPictureList");

  auto* right = new QVBoxLayout;
  right->addWidget(background);
  right->addWidget(frameset);
  right->addWidget(advanced);
  right->addWidget(images);
  right->addStretch(1);
  // The text group is on the left and the stacked groups on the right, each with stretch 1, so
  // spare width splits evenly.
  auto* columns = new QHBoxLayout(page);
  columns->addWidget(textGroup, 1);
  columns->addLayout(right, 1);
  return page;
}

// Builds the Processing page as a widget with no parent. It holds the top and bottom link groups,
// the three link text boxes, the graphics group with its colour list and preview, and the rebuild
// check boxes, all stored in the dialog's members.
QWidget* OptionsDialog::BuildProcessingPage(const InterfaceStrings& strings,
                                            const QString& imagesFolder) {
  auto* page = new QWidget;
  const auto text = [&](int slot) { return ToQString(strings[slot]); };
  const std::array<int, 3> positionSlots{Slot::PositionLeft, Slot::PositionCenter,
                                         Slot::PositionRight};

  // The top and bottom groups: a check box over three position radios.
  const auto linksGroup = [&](int groupSlot, int boxSlot, QCheckBox*& box,
                              std::array<QRadioButton*, 3>& radios, C boxControl,
                              std::array<C, 3> radioControls, const char* prefix) {
    auto* group = new QGroupBox(text(groupSlot), page);
    auto* grid = GridIn(group);
    // box and radios are references, so the caller's top_ and topPosition_, or bottom_ and
    // bottomPosition_, are filled here.
    box = new QCheckBox(text(boxSlot), group);
    grid->addWidget(box, 0, 0, 1, 3);
    static constexpr std::array<const char*, 3> positions{"Left", "Center", "Right"};
    for (std::size_t i = 0; i < radios.size(); ++i) {
      // radios[i] takes positionSlots[i], so radio 0 is left, 1 center and 2 right, laid out under
      // the check box, which spans all three columns of row 0.
      radios[i] = new QRadioButton(text(positionSlots[i]), group);
      grid->addWidget(radios[i], 1, static_cast<int>(i));
      // The name joins prefix, position and "Radio": "top" + "Left" + "Radio" is "topLeftRadio",
      // matching the control table. The temporary string lasts only through the call.
      Bind(radioControls[i], radios[i], (std::string(prefix) + positions[i] + "Radio").c_str());
    }
    Bind(boxControl, box, (std::string(prefix) + "Box").c_str());
    return group;
  };
  // Called twice with different members, controls and prefix, so the top and bottom groups share
  // one layout.
  auto* topGroup = linksGroup(Slot::TopLinksGroup, Slot::AddTopLinks, top_, topPosition_, C::TopBox,
                              {C::TopLeft, C::TopCenter, C::TopRight}, "top");
  auto* bottomGroup =
      linksGroup(Slot::BottomLinksGroup, Slot::AddBottomLinks, bottom_, bottomPosition_,
                 C::BottomBox, {C::BottomLeft, C::BottomCenter, C::BottomRight}, "bottom");

  auto* linkText = new QGroupBox(text(Slot::LinkTextGroup), page);
  auto* linkTextGrid = GridIn(linkText);
  previous_ = new QLineEdit(linkText);
  contents_ = new QLineEdit(linkText);
  next_ = new QLineEdit(linkText);
  const std::array<std::pair<int, QLineEdit*>, 3> texts{{{Slot::PreviousLabel, previous_},
                                                         {Slot::ContentsLabel, contents_},
                                                         {Slot::NextLabel, next_}}};
  // Labels go on row 0 and boxes on row 1, one column per text: previous, contents, next.
  int column = 0;
  for (const auto& [slot, box] : texts) {
    auto* label = new QLabel(text(slot), linkText);
    label->setBuddy(box);
    box->setMinimumWidth(97);
    linkTextGrid->addWidget(label, 0, column);
    linkTextGrid->addWidget(box, 1, column);
    ++column;
  }
  Bind(C::LinkTextGroup, linkText, "linkTextGroup");
  Bind(C::PreviousBox, previous_, "previousBox");
  Bind(C::ContentsBox, contents_, "contentsBox");
  Bind(C::NextBox, next_, "nextBox");

  auto* graphics = new QGroupBox(text(Slot::LinkGraphicsGroup), page);
  auto* graphicsGrid = GridIn(graphics);
  graph_ = new QCheckBox(text(Slot::AddGraphicalLinks), graphics);
  auto* colourLabel = new QLabel(text(Slot::SelectColorLabel), graphics);
  auto* previewLabel = new QLabel(text(Slot::PreviewLabel), graphics);
  // colourList_ is capped at 90 wide, while its column 1 takes the grid's spare width.
  colourList_ = new LinkColourList(graphics);
  colourList_->setMaximumWidth(90);
  colourLabel->setBuddy(colourList_);
  // The preview is built over imagesFolder and named directly, since no OptionControl names it.
  preview_ = new LinkPreview(imagesFolder, graphics);
  preview_->setObjectName(QStringLiteral("linkPreview"));
  // Row 0 holds the graph box over columns 0 and 1, with the preview caption in column 2. Row 1
  // holds the colour label, the list and the preview.
  graphicsGrid->addWidget(graph_, 0, 0, 1, 2);
  graphicsGrid->addWidget(previewLabel, 0, 2);
  graphicsGrid->addWidget(colourLabel, 1, 0);
  graphicsGrid->addWidget(colourList_, 1, 1);
  graphicsGrid->addWidget(preview_, 1, 2);
  graphicsGrid->setColumnStretch(1, 1);
  Bind(C::LinkGraphicsGroup, graphics, "linkGraphicsGroup");
  Bind(C::GraphBox, graph_, "graphBox");
  Bind(C::SelectColourLabel, colourLabel, "selectColourLabel");
  Bind(C::PreviewLabel, previewLabel, "previewLabel");
  Bind(C::ColourList, colourList_, "colourList");

  auto* rebuild = new QGroupBox(text(Slot::PagesRebuildGroup), page);
  auto* rebuildLayout = new QVBoxLayout(rebuild);
  removeIFrames_ = new QCheckBox(text(Slot::RemoveIFrames), rebuild);
  externalLinks_ = new QCheckBox(text(Slot::ExternalLinksNewWindow), rebuild);
  rebuildLayout->addWidget(removeIFrames_);
  rebuildLayout->addWidget(externalLinks_);
  Bind(C::RemoveIFramesBox, removeIFrames_, "removeIFramesBox");
  Bind(C::ExternalLinksBox, externalLinks_, "externalLinksBox");

  // Two columns of equal stretch: the link groups on the left, text and graphics on the right, the
  // rebuild group across row 2 and a stretch on row 3.
  auto* grid = new QGridLayout(page);
  grid->addWidget(topGroup, 0, 0);
  grid->addWidget(linkText, 0, 1);
  grid->addWidget(bottomGroup, 1, 0);
  grid->addWidget(graphics, 1, 1);
  grid->addWidget(rebuild, 2, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);
  return page;
}

}  // namespace veltrix::ui
