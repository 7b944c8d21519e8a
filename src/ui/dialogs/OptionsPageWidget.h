#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/OptionsDialogModel.h"
#include "i18n/InterfaceStrings.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace veltrix::ui {

// The widget of each control, once its page has built it.
using OptionWidgets = std::array<QWidget*, OptionControlCount>;

// What the Options dialog gives each of its pages.
struct OptionsPageContext {
  OptionsDialogModel& model;         // the one model every page shows
  const OptionsDialogModel& opened;  // the model as the dialog opened
  const InterfaceStrings& strings;   // while the pages are built
  OptionWidgets& widgets;
  // Runs a change of the model from a widget; the dialog then draws every
  // page again.
  std::function<void(const std::function<void()>&)> change;
  // The buttons whose work is the window's.
  std::function<void()> clearAddressBar;
  std::function<void()> chooseImage;
  std::function<void(ColourField)> pickColour;
};

// One page of the Options dialog: builds its groups and controls, turns
// their clicks and typing into changes of the model, and draws them from the
// model again. Enabled states are drawn by the dialog for every control.
class OptionsPageWidget : public QWidget {
  Q_OBJECT

 public:
  explicit OptionsPageWidget(OptionsPageContext context);

  // Draws the page's controls from the model.
  virtual void Render() = 0;

 protected:
  // Records `widget` as `control` and names it after the control.
  template <class Widget>
  Widget* Bind(OptionControl control, Widget* widget) {
    BindWidget(control, widget);
    return widget;
  }
  QString Text(int slot) const;

  // What a person types into `box` goes to `field`: texts through the one
  // text crossing against the value the dialog opened with (so text left as
  // it was shown keeps its bytes), paths as the system names them.
  void TextToModel(QLineEdit* box, std::string OptionsDialogModel::*field, bool isPath = false);
  // A click on `box` stores its state in `field`.
  void FlagToModel(QAbstractButton* box, bool OptionsDialogModel::*field);
  // A click on `box` runs the model's rule for it.
  void RuleToModel(QAbstractButton* box, void (*click)(OptionsDialogModel&, bool));
  // A row chosen in `list` goes to `field`.
  void RowToModel(QComboBox* list, std::int64_t OptionsDialogModel::*field);
  // A click on radio i of `radios` stores choice i in `field`.
  template <class Choice>
  void ChoiceToModel(const std::array<QRadioButton*, 3>& radios,
                     std::optional<Choice> OptionsDialogModel::*field);
  void ChoiceToModel(const std::array<QRadioButton*, 3>& radios,
                     PriorityChoice OptionsDialogModel::*field);

  OptionsPageContext context_;
  OptionsDialogModel& model_;

 private:
  void BindWidget(OptionControl control, QWidget* widget);
  void ConnectRadio(QRadioButton* radio, std::function<void()> choose);
};

template <class Choice>
void OptionsPageWidget::ChoiceToModel(const std::array<QRadioButton*, 3>& radios,
                                      std::optional<Choice> OptionsDialogModel::*field) {
  for (std::size_t i = 0; i < radios.size(); ++i) {
    ConnectRadio(radios[i], [this, field, i] { model_.*field = static_cast<Choice>(i); });
  }
}

// Helpers the pages share.

// A drop-down list of `rows`, at least `width` wide; `editable` lets the
// person type (nothing typed is added to the list).
QComboBox* OptionList(const std::vector<std::string>& rows, bool editable, int width,
                      QWidget* parent);
// A 17 x 17 check box whose caption `label`, beside it, shows.
QCheckBox* BareCheckBox(QLabel* label, QWidget* parent);
// The grid inside a group box, with the dialog's margins and spacing.
QGridLayout* GridIn(QGroupBox* group);

// `box` shows `text` (left alone when it already does, so the cursor stays).
void ShowText(QLineEdit* box, const QString& text);
// `list` shows `row`, or no row when it has none of that number.
void ShowRow(QComboBox* list, std::int64_t row);
// Radio i of `radios` is on when `chosen` is choice i; all are off for none.
template <class Choice>
void ShowChoice(const std::array<QRadioButton*, 3>& radios, std::optional<Choice> chosen);
void ShowChoiceIndex(const std::array<QRadioButton*, 3>& radios, std::optional<std::size_t> chosen);

template <class Choice>
void ShowChoice(const std::array<QRadioButton*, 3>& radios, std::optional<Choice> chosen) {
  ShowChoiceIndex(radios, chosen ? std::optional<std::size_t>(static_cast<std::size_t>(*chosen))
                                 : std::nullopt);
}

}  // namespace veltrix::ui
