/*
 * Builds the Processing page of the Options dialog and keeps its controls and the dialog model in
 * step. The constructor creates five groups, lays them out in a two-column grid and stores each
 * control in a member. It then calls Connect, which ties every stored control to the model. Render
 * goes the other way, copying the model's values into the controls. Every member is assigned
 * before Connect runs, so Connect and Render always find live widgets.
 */
#include "ui/dialogs/OptionsProcessingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "i18n/StringSlots.h"
#include "ui/QtText.h"
#include "ui/dialogs/OptionsWidgets.h"

namespace veltrix::ui {

namespace {

using C = OptionControl;

// The controls of the top or the bottom links group.
struct LinksGroupControls {
  // The OptionControl of the group's check box.
  C box;
  // The OptionControls of the left, center and right radios, in the same order as
  // positionCaptions.
  std::array<C, 3> positions;
};

}  // namespace

OptionsProcessingPage::OptionsProcessingPage(OptionsPageContext context,
                                             const QString& imagesFolder)
    : OptionsPageWidget(std::move(context)) {
  // Indexed like the radios and controls.positions: 0 is left, 1 is center, 2 is right.
  const std::array<QString, 3> positionCaptions{
      Text(Slot::PositionLeft), Text(Slot::PositionCenter), Text(Slot::PositionRight)};
  // A check box over three position radios.
  const auto linksGroup = [&](int groupSlot, int boxSlot, QCheckBox*& box,
                              std::array<QRadioButton*, 3>& radios,
                              const LinksGroupControls& controls) {
    // Parented to the page, which then owns the group and, through it, the controls created inside
    // it.
    auto* group = new QGroupBox(Text(groupSlot), this);
    auto* grid = GridIn(group);
    box = Bind(controls.box, new QCheckBox(Text(boxSlot), group));
    // The check box spans all three columns of row 0, and the radios take one column each in row
    // 1.
    grid->addWidget(box, 0, 0, 1, 3);
    for (std::size_t i = 0; i < radios.size(); ++i) {
      // For example, i = 0 creates the Left radio, bound to controls.positions[0], and places it
      // in column 0.
      radios[i] = Bind(controls.positions[i], new QRadioButton(positionCaptions[i], group));
      grid->addWidget(radios[i], 1, static_cast<int>(i));
    }
    return group;
  };
  // The lambda writes into top_ and topPosition_ through its reference parameters, so these
  // members are set once it returns.
  auto* topGroup = linksGroup(Slot::TopLinksGroup, Slot::AddTopLinks, top_, topPosition_,
                              {C::TopBox, {C::TopLeft, C::TopCenter, C::TopRight}});
  auto* bottomGroup =
      linksGroup(Slot::BottomLinksGroup, Slot::AddBottomLinks, bottom_, bottomPosition_,
                 {C::BottomBox, {C::BottomLeft, C::BottomCenter, C::BottomRight}});

  // Unlike the two links groups, this group box is itself passed through Bind with a control of
  // its own.
  auto* linkText = Bind(C::LinkTextGroup, new QGroupBox(Text(Slot::LinkTextGroup), this));
  auto* linkTextGrid = GridIn(linkText);
  previous_ = Bind(C::PreviousBox, new QLineEdit(linkText));
  contents_ = Bind(C::ContentsBox, new QLineEdit(linkText));
  next_ = Bind(C::NextBox, new QLineEdit(linkText));
  // Each label slot is paired with its edit, and the array order gives the columns: previous in 0,
  // contents in 1, next in 2.
  const std::array<std::pair<int, QLineEdit*>, 3> texts{{{Slot::PreviousLabel, previous_},
                                                         {Slot::ContentsLabel, contents_},
                                                         {Slot::NextLabel, next_}}};
  int column = 0;
  for (const auto& [slot, box] : texts) {
    auto* label = new QLabel(Text(slot), linkText);
    // The buddy makes the label's mnemonic move focus to its edit.
    label->setBuddy(box);
    box->setMinimumWidth(97);
    linkTextGrid->addWidget(label, 0, column);
    linkTextGrid->addWidget(box, 1, column);
    ++column;
  }

  auto* graphics = Bind(C::LinkGraphicsGroup, new QGroupBox(Text(Slot::LinkGraphicsGroup), this));
  auto* graphicsGrid = GridIn(graphics);
  graph_ = Bind(C::GraphBox, new QCheckBox(Text(Slot::AddGraphicalLinks), graphics));
  auto* colourLabel =
      Bind(C::SelectColourLabel, new QLabel(Text(Slot::SelectColorLabel), graphics));
  auto* previewLabel = Bind(C::PreviewLabel, new QLabel(Text(Slot::PreviewLabel), graphics));
  colourList_ = Bind(C::ColourList, new LinkColourList(graphics));
  // LinkColourList sets its own minimum width of 65, so here the list can be between 65 and 90
  // pixels wide.
  colourList_->setMaximumWidth(90);
  colourLabel->setBuddy(colourList_);
  // The preview is not bound to any control. It changes only when Render calls SetSet.
  preview_ = new LinkPreview(imagesFolder, graphics);
  preview_->setObjectName(QStringLiteral("linkPreview"));
  // The graphical-links box spans columns 0 and 1 of row 0. The preview label sits above the
  // preview in column 2.
  graphicsGrid->addWidget(graph_, 0, 0, 1, 2);
  graphicsGrid->addWidget(previewLabel, 0, 2);
  graphicsGrid->addWidget(colourLabel, 1, 0);
  graphicsGrid->addWidget(colourList_, 1, 1);
  graphicsGrid->addWidget(preview_, 1, 2);
  // Column 1, the colour list's, takes the spare width of the group.
  graphicsGrid->setColumnStretch(1, 1);

  auto* rebuild = new QGroupBox(Text(Slot::PagesRebuildGroup), this);
  auto* rebuildLayout = new QVBoxLayout(rebuild);
  removeIFrames_ = Bind(C::RemoveIFramesBox, new QCheckBox(Text(Slot::RemoveIFrames), rebuild));
  externalLinks_ =
      Bind(C::ExternalLinksBox, new QCheckBox(Text(Slot::ExternalLinksNewWindow), rebuild));
  rebuildLayout->addWidget(removeIFrames_);
  syncWrites_ = Bind(C::SyncWritesBox, new QCheckBox(Text(Slot::SyncWrites), rebuild));
  rebuildLayout->addWidget(externalLinks_);
  rebuildLayout->addWidget(syncWrites_);

  // Row 0 holds the top links and the link texts, row 1 the bottom links and the graphics, and row
  // 2 the rebuild group across both columns.
  auto* grid = new QGridLayout(this);
  grid->addWidget(topGroup, 0, 0);
  grid->addWidget(linkText, 0, 1);
  grid->addWidget(bottomGroup, 1, 0);
  grid->addWidget(graphics, 1, 1);
  grid->addWidget(rebuild, 2, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  // The empty row 3 absorbs any extra height, so the groups stay packed at the top.
  grid->setRowStretch(3, 1);
  Connect();
}

// The three check boxes that switch a links option go through RuleToModel with their Click
// handlers. Each other control is tied to the named OptionsDialogModel member by the helper for
// its kind of control.
void OptionsProcessingPage::Connect() {
  RuleToModel(top_, ClickTop);
  ChoiceToModel(topPosition_, &OptionsDialogModel::TopPosition);
  RuleToModel(bottom_, ClickBottom);
  ChoiceToModel(bottomPosition_, &OptionsDialogModel::BottomPosition);
  TextToModel(previous_, &OptionsDialogModel::Previous);
  TextToModel(contents_, &OptionsDialogModel::Contents);
  TextToModel(next_, &OptionsDialogModel::Next);
  RuleToModel(graph_, ClickGraph);
  RowToModel(colourList_, &OptionsDialogModel::ColourRow);
  FlagToModel(removeIFrames_, &OptionsDialogModel::DeleteIFrame);
  // The external-links box is tied to the model's Correct member.
  FlagToModel(externalLinks_, &OptionsDialogModel::Correct);
  FlagToModel(syncWrites_, &OptionsDialogModel::SyncWrites);
}

// Pushes every model value into its control, and the three texts go through ToDisplay first.
void OptionsProcessingPage::Render() {
  top_->setChecked(model_.Top);
  ShowChoice(topPosition_, model_.TopPosition);
  bottom_->setChecked(model_.Bottom);
  ShowChoice(bottomPosition_, model_.BottomPosition);
  ShowText(previous_, ToDisplay(model_.Previous));
  ShowText(contents_, ToDisplay(model_.Contents));
  ShowText(next_, ToDisplay(model_.Next));
  graph_->setChecked(model_.Graph);
  ShowRow(colourList_, model_.ColourRow);
  // The preview follows the colour row. SetSet shows an empty picture for a row outside the list.
  preview_->SetSet(model_.ColourRow);
  removeIFrames_->setChecked(model_.DeleteIFrame);
  externalLinks_->setChecked(model_.Correct);
  syncWrites_->setChecked(model_.SyncWrites);
}

}  // namespace veltrix::ui
