// Writes PNGs of the main window in its phases, for a person to look at:
//   veltrix_screenshots OUTPUT_FOLDER
// Run offscreen (QT_QPA_PLATFORM=offscreen) or under xvfb-run.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include "app/OptionRules.h"
#include "app/TipsFile.h"
#include "gui/WindowFixture.h"
#include "project/FolderScan.h"
#include "project/index/IndexSelection.h"
#include "ui/ActionTable.h"
#include "ui/dialogs/FileTypesDialog.h"
#include "ui/dialogs/TipDialog.h"

using veltrix::testing::WindowFixture;
using veltrix::ui::ActionId;

namespace {

void Save(QWidget& window, const QString& folder, const QString& name) {
  QApplication::processEvents();
  const QString path = folder + "/" + name + ".png";
  if (!window.grab().save(path)) qWarning("cannot write %s", qPrintable(path));
}

// "Index All": every eligible file is ticked, as a person would choose it.
void TickAll(QWidget& window) {
  if (auto* all = window.findChild<QAbstractButton*>(QStringLiteral("allRadio"))) all->click();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(output);

  WindowFixture fixture;
  auto& window = fixture.Start();
  Save(window, output, "1-start");

  window.Dialogs().QueueAnswer({true, fixture.Site()});
  window.Run(ActionId::SelectFolder);
  Save(window, output, "2-folder-open");

  TickAll(window);
  Save(window, output, "3-files-ticked");

  auto& state = fixture.State();
  veltrix::ui::FileTypesDialog fileTypes(veltrix::ChooseTypeRows(state), state.strings);
  fileTypes.show();
  Save(fileTypes, output, "6-file-types");
  fileTypes.hide();

  window.Run(ActionId::CreateIndexingProject);
  Save(window, output, "4-index-created");

  // Each dialog the window opens is grabbed as it shows, then closed.
  const auto grabAs = [&](const QString& name) {
    window.Dialogs().dialogDriver = [&output, name](QDialog& dialog) {
      Save(dialog, output, name);
      dialog.reject();
    };
  };
  veltrix::UpdateSelection(state.project, state.settings, state.strings, *state.ui,
                           state.project.Index.Root->Children.front()->Children.front().get());
  window.Refresh();
  grabAs("7-item-editor");
  window.Run(ActionId::EditItem);
  grabAs("8-about");
  window.Run(ActionId::About);
  // The Options dialog, each of its pages in turn; the navigation links on
  // and graphical, so their controls show enabled.
  window.Dialogs().dialogDriver = [&output](QDialog& dialog) {
    auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("optionsPages"));
    for (int page = 0; pages != nullptr && page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      if (page == 2) {
        for (const char* box : {"topBox", "graphBox"}) {
          if (auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(box))) {
            button->click();
          }
        }
      }
      Save(dialog, output, QStringLiteral("10-options-%1").arg(page + 1));
    }
    dialog.reject();
  };
  window.Run(ActionId::Options);
  window.Dialogs().dialogDriver = nullptr;

  veltrix::ui::TipDialog tip(veltrix::ReadTipsFile(VELTRIX_RESOURCES_DIR "/tips.tps"),
                             state.strings, 0, true);
  tip.show();
  Save(tip, output, "9-tip-of-the-day");
  tip.hide();

  window.Dialogs().QueueAnswer({true, {}});  // overwrite questions: yes
  window.Run(ActionId::StartIndexing);
  Save(window, output, "5-output-written");
  grabAs("10-clear-links");
  window.Run(ActionId::ClearLinks);
  return 0;
}
