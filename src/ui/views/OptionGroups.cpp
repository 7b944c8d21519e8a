/*
 * Builds three bold group boxes of check boxes and radio buttons and keeps them in step with the
 * core. Each control is named by its caption key. Refresh re-applies captions and choices only
 * when their revision counters moved, or on the first call. A toggle by the person goes to a core
 * Apply call, then CoreCalled reads the core back, so the controls show the core's decision rather
 * than the raw click. The event filter makes Enter act as a click on every control.
 */
#include "ui/views/OptionGroups.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/OptionRules.h"
#include "i18n/CaptionTable.h"
#include "ui/views/EnterClicks.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {
namespace {

// Position i is the TypeBox value the constructor casts from i; AllTypesBox is last, and that box
// shares its row with the Filter button.
constexpr std::array<CaptionId, 6> kTypeCaptions{CaptionId::HtmlBox,   CaptionId::ImagesBox,
                                                 CaptionId::MediaBox,  CaptionId::TextBox,
                                                 CaptionId::OthersBox, CaptionId::AllTypesBox};
constexpr std::array<CaptionId, 4> kIndexingCaptions{
    CaptionId::OnlySelectedRadio, CaptionId::AllInFolderRadio, CaptionId::AllWithoutFilesRadio,
    CaptionId::AllRadio};
// Paired by position with kIndexingCaptions: radio i is checked when project.Indexing equals entry
// i. kOutputKinds pairs with kOutputCaptions the same way.
constexpr std::array<IndexingType, 4> kIndexingTypes{
    IndexingType::OnlySelected, IndexingType::AllInSelectedFolder, IndexingType::AllWithoutFiles,
    IndexingType::All};
constexpr std::array<CaptionId, 4> kOutputCaptions{CaptionId::SinglePageRadio,
                                                   CaptionId::FramesetRadio, CaptionId::HhcRadio,
                                                   CaptionId::HhcAndPageRadio};
constexpr std::array<OutputKind, 4> kOutputKinds{OutputKind::SinglePage, OutputKind::Frameset,
                                                 OutputKind::Hhc, OutputKind::HhcAndPage};

template <typename Widget>
Widget* Named(Widget* widget, CaptionId id) {
  // The object name is the caption key rather than translated text, so it stays the same in every
  // language.
  widget->setObjectName(
      QString::fromUtf8(Caption(id).Key.data(), static_cast<qsizetype>(Caption(id).Key.size())));
  return widget;
}

QGroupBox* BoldGroup(CaptionId id, QWidget* parent) {
  auto* group = Named(new QGroupBox(parent), id);
  QFont bold = group->font();
  bold.setBold(true);
  group->setFont(bold);
  return group;
}

// The controls inside keep the normal weight: a font with the weight set
// explicitly, so the group's bold is not inherited.
void PlainFont(QWidget* widget) {
  // Setting the weight explicitly stops the group's bold from passing down.
  QFont plain = widget->font();
  plain.setBold(false);
  widget->setFont(plain);
}

QVBoxLayout* RowsLayout(QGroupBox* group) {
  auto* rows = new QVBoxLayout(group);
  // Margins are left, top, right, bottom in pixels.
  rows->setContentsMargins(16, 4, 8, 6);
  rows->setSpacing(4);
  return rows;
}

}  // namespace

OptionGroups::OptionGroups(veltrix::AppState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("optionGroups"));
  typesGroup_ = BoldGroup(CaptionId::FileTypesGroup, this);
  indexingGroup_ = BoldGroup(CaptionId::IndexingTypeGroup, this);
  outputGroup_ = BoldGroup(CaptionId::OutputGroup, this);

  QVBoxLayout* typeRows = RowsLayout(typesGroup_);
  for (std::size_t i = 0; i < kTypeBoxes; ++i) {
    auto* box = Named(new QCheckBox(typesGroup_), kTypeCaptions[i]);
    PlainFont(box);
    typeBoxes_[i] = box;
    const auto type = static_cast<TypeBox>(i);
    // Toggled, not clicked: an accessibility press toggles without a click.
    connect(box, &QCheckBox::toggled, this, [this, type] { TypeBoxClicked(type); });
    // Lets ClickOnEnter turn Enter on the box into a toggle.
    box->installEventFilter(this);
    // Every box except All Types gets its own row.
    if (type != TypeBox::AllTypes) {
      typeRows->addWidget(box);
      continue;
    }
    // "All Types Files" shares its row with the Filter button.
    filterButton_ = Named(new QPushButton(typesGroup_), CaptionId::FilterButton);
    PlainFont(filterButton_);
    filterButton_->installEventFilter(this);
    connect(filterButton_, &QPushButton::clicked, this, &OptionGroups::FilterClicked);
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(box, 1);
    lastRow->addWidget(filterButton_);
    typeRows->addLayout(lastRow);
  }

  QVBoxLayout* indexingRows = RowsLayout(indexingGroup_);
  // The button group keeps the four radios mutually exclusive, separately from the output radios.
  auto* indexingButtons = new QButtonGroup(this);
  for (std::size_t i = 0; i < indexingRadios_.size(); ++i) {
    auto* radio = Named(new QRadioButton(indexingGroup_), kIndexingCaptions[i]);
    PlainFont(radio);
    indexingRadios_[i] = radio;
    indexingButtons->addButton(radio);
    indexingRows->addWidget(radio);
    radio->installEventFilter(this);
    const IndexingType indexing = kIndexingTypes[i];
    // A change toggles two radios, one off and one on; only the one turning on calls the core, so
    // each change makes one call.
    connect(radio, &QRadioButton::toggled, this, [this, indexing](bool on) {
      if (on) IndexingClicked(indexing);
    });
  }

  QVBoxLayout* outputRows = RowsLayout(outputGroup_);
  auto* outputButtons = new QButtonGroup(this);
  for (std::size_t i = 0; i < outputRadios_.size(); ++i) {
    auto* radio = Named(new QRadioButton(outputGroup_), kOutputCaptions[i]);
    PlainFont(radio);
    outputRadios_[i] = radio;
    outputButtons->addButton(radio);
    outputRows->addWidget(radio);
    radio->installEventFilter(this);
    const OutputKind output = kOutputKinds[i];
    connect(radio, &QRadioButton::toggled, this, [this, output](bool on) {
      if (on) OutputClicked(output);
    });
  }

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(5, 2, 2, 2);
  column->setSpacing(1);
  column->addWidget(typesGroup_);
  column->addWidget(indexingGroup_);
  column->addWidget(outputGroup_);
  column->addStretch(1);
  // `seenOnce_` is still false here, so the first Refresh applies both captions and choices.
  Refresh();
}

void OptionGroups::Refresh() {
  const ViewRevisions& revisions = state_.project.Revisions;
  // Captions and choices have separate counters, so a language change leaves checked states
  // untouched and the reverse.
  if (!seenOnce_ || revisions.Captions != seenCaptions_) ApplyCaptions();
  if (!seenOnce_ || revisions.Options != seenOptions_) ApplyChoices();
  seenCaptions_ = revisions.Captions;
  seenOptions_ = revisions.Options;
  seenOnce_ = true;
}

void OptionGroups::ApplyCaptions() {
  auto caption = [this](QWidget* widget, CaptionId id) {
    const QString text = ToDisplay(CaptionText(id, state_.strings));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      group->setTitle(text);
    }
    // Mnemonic markers are dropped for screen readers: "&Filter" becomes "Filter".
    widget->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  };
  caption(typesGroup_, CaptionId::FileTypesGroup);
  caption(indexingGroup_, CaptionId::IndexingTypeGroup);
  caption(outputGroup_, CaptionId::OutputGroup);
  // The widget's own accessible name joins the three group names with ", ".
  setAccessibleName(typesGroup_->accessibleName() + QStringLiteral(", ") +
                    indexingGroup_->accessibleName() + QStringLiteral(", ") +
                    outputGroup_->accessibleName());
  caption(filterButton_, CaptionId::FilterButton);
  for (std::size_t i = 0; i < kTypeBoxes; ++i) caption(typeBoxes_[i], kTypeCaptions[i]);
  // 4 is the size of both radio arrays.
  for (std::size_t i = 0; i < 4; ++i) {
    caption(indexingRadios_[i], kIndexingCaptions[i]);
    caption(outputRadios_[i], kOutputCaptions[i]);
  }
}

void OptionGroups::ApplyChoices() {
  const Project& project = state_.project;
  const ControlStates& controls = state_.controls;
  for (std::size_t i = 0; i < kTypeBoxes; ++i) {
    // Blocked so that setChecked does not fire toggled and call the core again from inside a
    // read-back.
    const QSignalBlocker quiet(typeBoxes_[i]);
    typeBoxes_[i]->setChecked(project.Types.Checked[i]);
    typeBoxes_[i]->setEnabled(controls.TypeBoxes[i]);
  }
  filterButton_->setEnabled(controls.FilterButton);
  for (std::size_t i = 0; i < 4; ++i) {
    {
      const QSignalBlocker quiet(indexingRadios_[i]);
      indexingRadios_[i]->setChecked(project.Indexing == kIndexingTypes[i]);
      indexingRadios_[i]->setEnabled(controls.IndexingRadios);
    }
    const QSignalBlocker quiet(outputRadios_[i]);
    outputRadios_[i]->setChecked(project.Output == kOutputKinds[i]);
    outputRadios_[i]->setEnabled(controls.OutputRadios);
  }
}

bool OptionGroups::eventFilter(QObject* watched, QEvent* event) {
  // An event that ClickOnEnter handled stops here and does not reach the base filter.
  return ClickOnEnter(watched, event) || QWidget::eventFilter(watched, event);
}

void OptionGroups::TypeBoxClicked(TypeBox box) {
  // The box shows its new state already; the core decides what it means.
  const bool checked = typeBoxes_[static_cast<std::size_t>(box)]->isChecked();
  if (box == TypeBox::AllTypes) {
    // All Types has its own core call, because it covers the other boxes.
    ApplyAllTypes(state_, checked);
  } else {
    ApplyTypeBoxes(state_, box, checked);
  }
  CoreCalled();
}

void OptionGroups::FilterClicked() {
  ApplyChosenTypes(state_);
  CoreCalled();
}

void OptionGroups::IndexingClicked(IndexingType indexing) {
  ApplyIndexingType(state_, indexing);
  CoreCalled();
}

void OptionGroups::OutputClicked(OutputKind output) {
  ApplyOutputKind(state_, output);
  CoreCalled();
}

void OptionGroups::CoreCalled() {
  // The control shows what the person did; the core may have decided
  // otherwise (a refused change moves no revision), so read it back.
  ApplyChoices();
  // Refresh then records the new counters and applies captions if they moved; when Options moved,
  // ApplyChoices runs a second time.
  Refresh();
  emit coreChanged();
}

}  // namespace veltrix::views
