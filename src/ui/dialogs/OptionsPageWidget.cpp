/*
 * Shared plumbing for the Options pages. The constructor keeps the context and a reference to its
 * model. Bind stores each widget in the dialog's widgets array and names it. Each *ToModel helper
 * connects a user-only signal to a lambda that edits the model inside context_.change, and the
 * dialog then redraws every page. The free helpers build lists, check boxes and grids with the
 * dialog's metrics, and set controls without disturbing them when they already match.
 */
#include "ui/dialogs/OptionsPageWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/QtText.h"
#include "ui/dialogs/OptionControlNames.h"

namespace veltrix::ui {

OptionsPageWidget::OptionsPageWidget(OptionsPageContext context)
    : context_(std::move(context)), model_(context_.model) {}

void OptionsPageWidget::BindWidget(OptionControl control, QWidget* widget) {
  // The slot is the control's enum value, within the OptionControlCount entries.
  context_.widgets[static_cast<std::size_t>(control)] = widget;
  const std::string_view name = OptionControlName(control);
  widget->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QString OptionsPageWidget::Text(int slot) const { return ToDisplay(context_.strings[slot]); }

void OptionsPageWidget::TextToModel(QLineEdit* box, std::string OptionsDialogModel::*field,
                                    bool isPath) {
  // Only what a person types reaches the model.
  connect(box, &QLineEdit::textEdited, this, [this, field, isPath](const QString& text) {
    context_.change([&] {
      model_.*field = isPath ? PathFromQString(text) : FromDisplay(context_.opened.*field, text);
    });
  });
}

void OptionsPageWidget::FlagToModel(QAbstractButton* box, bool OptionsDialogModel::*field) {
  // clicked fires only on user action and not on setChecked, so Render's updates never write back
  // to the model.
  connect(box, &QAbstractButton::clicked, this,
          [this, field](bool checked) { context_.change([&] { model_.*field = checked; }); });
}

void OptionsPageWidget::RuleToModel(QAbstractButton* box,
                                    void (*click)(OptionsDialogModel&, bool)) {
  connect(box, &QAbstractButton::clicked, this,
          [this, click](bool checked) { context_.change([&] { click(model_, checked); }); });
}

void OptionsPageWidget::RowToModel(QComboBox* list, std::int64_t OptionsDialogModel::*field) {
  connect(list, &QComboBox::currentIndexChanged, this, [this, field](int index) {
    // Index -1 means no row, for example after ShowRow is given an unknown row. It is ignored so
    // that the stored row is kept.
    if (index >= 0) context_.change([&] { model_.*field = index; });
  });
}

void OptionsPageWidget::ChoiceToModel(const std::array<QRadioButton*, 3>& radios,
                                      PriorityChoice OptionsDialogModel::*field) {
  for (std::size_t i = 0; i < radios.size(); ++i) {
    // The radio's position becomes the enum value, so the radios must follow PriorityChoice order.
    ConnectRadio(radios[i], [this, field, i] { model_.*field = static_cast<PriorityChoice>(i); });
  }
}

void OptionsPageWidget::ConnectRadio(QRadioButton* radio, std::function<void()> choose) {
  connect(radio, &QRadioButton::clicked, this,
          [this, choose = std::move(choose)] { context_.change(choose); });
}

QComboBox* OptionList(const std::vector<std::string>& rows, bool editable, int width,
                      QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(editable);
  // With NoInsert, pressing Enter on typed text never adds it as a row.
  if (editable) list->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& row : rows) list->addItem(ToDisplay(row));
  list->setMinimumWidth(width);
  list->setMaxVisibleItems(16);
  return list;
}

QCheckBox* BareCheckBox(QLabel* label, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setFixedSize(17, 17);
  // The box has no caption of its own, so screen readers get the label's text.
  box->setAccessibleName(label->text());
  label->setBuddy(box);
  return box;
}

QGridLayout* GridIn(QGroupBox* group) {
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(12, 8, 12, 8);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  return grid;
}

void ShowText(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

void ShowRow(QComboBox* list, std::int64_t row) {
  // A row outside 0..count-1 shows no row, for example row 5 in a list of 3 becomes -1.
  list->setCurrentIndex(row >= 0 && row < list->count() ? static_cast<int>(row) : -1);
}

void ShowChoiceIndex(const std::array<QRadioButton*, 3>& radios,
                     std::optional<std::size_t> chosen) {
  for (std::size_t i = 0; i < radios.size(); ++i) {
    // Out of their group for a moment, so that all three may be off.
    radios[i]->setAutoExclusive(false);
    // An empty optional never equals i, so with no choice all three radios end up off.
    radios[i]->setChecked(chosen == i);
    radios[i]->setAutoExclusive(true);
  }
}

}  // namespace veltrix::ui
