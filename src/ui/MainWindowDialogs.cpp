/*
 * Opens the window's small dialogs on the stack, each through ui_.RunDialog so a test driver or a
 * never-blocking Ui can act in place of a person. Item editing passes the core's EditSelectedItem
 * a callback that builds the editor from the setup it is given and returns values only when the
 * dialog is accepted. The tip and About dialogs read settings and strings from state_, and the tip
 * dialog writes its choices back.
 */
#include <optional>
#include <string_view>

#include "app/TipsFile.h"
#include "i18n/StringSlots.h"
#include "project/index/ItemEditor.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ClearLinksDialog.h"
#include "ui/dialogs/ItemEditorDialog.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/views/IndexTreeModel.h"

// The small dialogs the window opens: each is built when its command runs
// and gone when it closes.
namespace veltrix::ui {

void MainWindow::EditItem() {
  // The index pictures are loaded once, before EditSelectedItem runs, so the callback's dialog can
  // take them by reference.
  const QList<QIcon> pictures =
      views::IndexTreeModel::LoadIndexPictures(PathToQString(state_.ProgramFolder + "Images"));
  EditSelectedItem(
      state_.project, state_.settings, state_.strings, *state_.ui,
      [&](const ItemEditorSetup& setup) -> std::optional<ItemEditorValues> {
        ItemEditorDialog::Rules rules{
            [&](std::string& file) {
              BrowseItemFile(state_.project, state_.strings, *state_.ui, setup, file);
            },
            [&](ItemEditorValues& values) {
              return ConfirmItemEditor(state_.project, state_.strings, *state_.ui, setup, values);
            }};
        ItemEditorDialog dialog(setup, state_.strings, pictures, std::move(rules), this);
        if (ui_.RunDialog(dialog) != QDialog::Accepted) return std::nullopt;
        return dialog.Values();
      });
}

void MainWindow::ShowTipOfTheDay() {
  TipDialog dialog(ReadTipsFile(state_.ProgramFolder + "tips.tps"), state_.strings,
                   state_.settings.Tip, state_.settings.ShowTips, this);
  ui_.RunDialog(dialog);
  // However it closed, the check box and the tip shown last are kept.
  state_.settings.Tip = dialog.Tip();
  state_.settings.ShowTips = dialog.ShowAtStartup();
}

void MainWindow::ShowAbout() {
  AboutContents contents;
  const std::string_view homePage = VELTRIX_HOME_PAGE;
  // An empty build-time home page falls back to the translated help link text.
  contents.homePageText =
      homePage.empty() ? ToDisplay(state_.strings[Slot::HelpLink]) : QString::fromUtf8(homePage);
  contents.supportMail = QStringLiteral(VELTRIX_SUPPORT_MAIL);
  contents.language = ToDisplay(state_.settings.Language);
  contents.translatorName = ToDisplay(state_.languages.TranslatorName);
  contents.translatorMail = ToDisplay(state_.languages.TranslatorEmail);
  // The home page opens through the window's own command rather than through openUrl.
  contents.openHomePage = [this] { Execute(ActionId::HomePage); };
  contents.sendMail = [this](const QString& address) {
    // Mail goes through openUrl as a mailto: URL, so tests that replace openUrl see the address.
    ui_.openUrl(QUrl(QStringLiteral("mailto:") + address));
  };
  AboutDialog dialog(std::move(contents), this);
  ui_.RunDialog(dialog);
}

void MainWindow::ClearLinks() {
  ClearLinksDialog dialog(ui_, state_.strings, state_.project.AddressBar, this);
  ui_.RunDialog(dialog);
}

}  // namespace veltrix::ui
