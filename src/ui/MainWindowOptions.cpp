#include <QColorDialog>

#include "app/AddressBarCommands.h"
#include "app/ApplyOptions.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/dialogs/OptionsDialog.h"
#include "ui/dialogs/OptionsWidgets.h"
#include "ui/views/IndexTreeModel.h"

// The Options command: the dialog over the core's model, applied on "OK".
namespace veltrix::ui {

namespace {

constexpr int CustomColourCount = 16;

// The colour dialog, opened on the dialog's last pick.
std::optional<Rgb> ChooseColour(QWidget* parent, Rgb initial) {
  const QColor colour = QColorDialog::getColor(ToQColor(initial), parent);
  if (!colour.isValid()) return std::nullopt;
  return FromQColor(colour);
}

}  // namespace

void MainWindow::ShowOptions() {
  OptionsDialogModel model = PrepareOptionsDialog(state_.settings, state_.languages, state_.project,
                                                  shellIntegration_->Exists(), optionColours_);
  // The colour dialog's custom colours start white for each Options dialog.
  for (int i = 0; i < CustomColourCount; ++i) QColorDialog::setCustomColor(i, Qt::white);

  OptionsDialog::Hooks hooks;
  hooks.clearAddressBar = [this] {
    ClearAddressHistory(state_);
    Refresh();
  };
  hooks.chooseImage = [this] {
    FileDialogRequest request;
    request.Filter = "*.gif;*.jpg;*.png;*.bmp|*.gif;*.jpg;*.png;*.bmp";
    return ui_.ChooseOpenFile(request);
  };
  hooks.showHelp = [this](int topic) { ShowOptionsHelp(topic); };

  const QString images = PathToQString(state_.ProgramFolder + "Images");
  OptionsDialog dialog(std::move(model), state_.strings,
                       views::IndexTreeModel::LoadIndexPictures(images), images, std::move(hooks),
                       this);
  dialog.DialogHooks().chooseColour = [&dialog](Rgb initial) {
    return ChooseColour(&dialog, initial);
  };
  const int result = ui_.RunDialog(dialog);
  // What the colour fields learned stays for the next showing, however the
  // dialog closed.
  optionColours_ = dialog.Model().Colours;
  if (result != QDialog::Accepted) return;
  OptionsServices services;
  services.shell = shellIntegration_;
  ApplyOptions(state_, dialog.Model(), services);
}

void MainWindow::ShowOptionsHelp(int topic) {
  // The page's own help; nothing at all without help.
  static const char* const pages[] = {"06-options-general.html", "07-options-appearance.html",
                                      "08-options-processing.html"};
  OpenHelp(topic >= 1 && topic <= 3 ? QLatin1String(pages[topic - 1]) : QString());
}

}  // namespace veltrix::ui
