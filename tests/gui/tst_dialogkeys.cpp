// The small dialogs' keyboards: where the focus starts, the Tab rings both
// ways (hidden and disabled stops skipped), Enter on their controls, and the
// arrows of the lists.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>

#include "gui/WindowFixture.h"
#include "i18n/InterfaceStrings.h"
#include "project/index/IndexSelection.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/FileTypesDialog.h"
#include "ui/dialogs/TipDialog.h"

using veltrix::testing::WindowFixture;

namespace {

QString FocusName(QWidget& dialog) {
  return dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : QStringLiteral("-");
}

// The stops that `presses` Tab presses (Shift+Tab when `backwards`) visit.
QStringList Walk(QWidget& dialog, int presses, bool backwards = false) {
  QStringList visited;
  for (int i = 0; i < presses; ++i) {
    QWidget* from = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    visited << FocusName(dialog);
  }
  return visited;
}

// Runs Edit Selected Item on `item` and lets `drive` act on the dialog.
void EditItem(WindowFixture& fixture, veltrix::TreeItem* item,
              const std::function<void(QDialog&)>& drive) {
  auto& state = fixture.State();
  veltrix::UpdateSelection(state.project, state.settings, state.strings, *state.ui, item);
  fixture.Window().Refresh();
  fixture.Window().Dialogs().dialogDriver = drive;
  QVERIFY(fixture.Trigger(fixture.MenuAction("EditItem")));
  fixture.Window().Dialogs().dialogDriver = nullptr;
}

}  // namespace

class DialogKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // The item editor's ring in its three modes: a page (name, page pictures,
  // path, "...", OK, Cancel), a folder (name, folder pictures, OK, Cancel)
  // and the root (its pictures disabled: name, OK, Cancel). Enter in the
  // name box does not close it; the picture lists wrap with the arrows.
  void itemEditorKeys() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    auto& state = fixture.State();
    fixture.Find<QAbstractButton>("allRadio")->click();
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    veltrix::TreeItem* folder = state.project.Index.Root->Children.front().get();
    veltrix::TreeItem* page = folder->Children.front().get();
    QVERIFY(folder->HasChildren() && !page->HasChildren());

    QString start;
    QStringList forward, backward;
    bool openAfterEnter = false;
    int afterUp = -2, afterDown = -2;
    EditItem(fixture, page, [&](QDialog& dialog) {
      start = FocusName(dialog);
      forward = Walk(dialog, 6);
      backward = Walk(dialog, 6, true);
      QTest::keyClick(dialog.findChild<QLineEdit*>("nameBox"), Qt::Key_Return);
      openAfterEnter = dialog.isVisible();
      auto* pictures = dialog.findChild<QComboBox*>("pagePictureList");
      pictures->setCurrentIndex(0);
      QTest::keyClick(pictures, Qt::Key_Up);
      afterUp = pictures->currentIndex();
      QTest::keyClick(pictures, Qt::Key_Down);
      afterDown = pictures->currentIndex();
    });
    QCOMPARE(start, QStringLiteral("nameBox"));
    QCOMPARE(forward, (QStringList{"pagePictureList", "pathBox", "browseButton", "okButton",
                                   "cancelButton", "nameBox"}));
    QCOMPARE(backward, (QStringList{"cancelButton", "okButton", "browseButton", "pathBox",
                                    "pagePictureList", "nameBox"}));
    QVERIFY(openAfterEnter);
    QCOMPARE(afterUp, 33);  // the last of the 34 page pictures
    QCOMPARE(afterDown, 0);

    EditItem(fixture, folder, [&](QDialog& dialog) { forward = Walk(dialog, 4); });
    QCOMPARE(forward, (QStringList{"folderPictureList", "okButton", "cancelButton", "nameBox"}));

    bool cancelled = false;
    EditItem(fixture, state.project.Index.Root.get(), [&](QDialog& dialog) {
      forward = Walk(dialog, 3);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);  // to OK
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);  // to Cancel
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
      cancelled = !dialog.isVisible() && dialog.result() == QDialog::Rejected;
    });
    QCOMPARE(forward, (QStringList{"okButton", "cancelButton", "nameBox"}));
    QVERIFY(cancelled);
  }

  // Choose File Types opens on Cancel; the ring reaches the list only when
  // it has rows, making row 0 current; Enter ticks the current row, Up and
  // Down stop at the ends.
  void fileTypesKeys() {
    const veltrix::InterfaceStrings strings;
    std::vector<veltrix::FileTypeRow> rows(3);
    rows[0].Mask = "*.htm";
    rows[1].Mask = "*.gif";
    rows[2].Mask = "*.txt";
    veltrix::ui::FileTypesDialog dialog(rows, strings);
    dialog.show();
    QCOMPARE(FocusName(dialog), QStringLiteral("cancelButton"));
    QCOMPARE(Walk(dialog, 5), (QStringList{"selectAllButton", "clearAllButton", "typeList",
                                           "okButton", "cancelButton"}));
    auto* list = dialog.findChild<QTreeWidget*>("typeList");
    Walk(dialog, 3);
    QCOMPARE(dialog.focusWidget(), list);
    QCOMPARE(list->indexOfTopLevelItem(list->currentItem()), 0);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog.CheckedMasks(), (std::vector<std::string>{"*.gif", "*.txt"}));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->indexOfTopLevelItem(list->currentItem()), 0);
    for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->indexOfTopLevelItem(list->currentItem()), 2);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog.CheckedMasks(), (std::vector<std::string>{"*.gif"}));

    veltrix::ui::FileTypesDialog empty({}, strings);
    empty.show();
    QCOMPARE(Walk(empty, 4),
             (QStringList{"selectAllButton", "clearAllButton", "okButton", "cancelButton"}));
  }

  // The Tip of the Day's ring is the check box, Next Tip and Close; Enter
  // switches the check box and presses a button.
  void tipKeys() {
    const veltrix::InterfaceStrings strings;
    veltrix::TipsFile tips;
    veltrix::ui::TipDialog dialog(tips, strings, 0, true);
    dialog.show();
    auto* check = dialog.findChild<QCheckBox*>("showTipsCheck");
    check->setFocus();
    QCOMPARE(Walk(dialog, 3), (QStringList{"nextTipButton", "closeButton", "showTipsCheck"}));
    QCOMPARE(Walk(dialog, 1, true), QStringList{"closeButton"});
    QTest::keyClick(check, Qt::Key_Return);
    QVERIFY(!dialog.ShowAtStartup());
    QTest::keyClick(dialog.findChild<QWidget*>("closeButton"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
  }

  // The About box opens on OK; its ring holds the links that are shown.
  void aboutKeys() {
    struct Case {
      const char* name;
      QString supportMail;
      QString translatorMail;
      QStringList ring;
    };
    const Case cases[] = {
        {"no support, no translator", {}, {}, {"homePageLink", "okButton"}},
        {"support and translator",
         "help@example.org",
         "tr@example.org",
         {"homePageLink", "supportLink", "translatorLink", "okButton"}},
    };
    for (const Case& c : cases) {
      veltrix::ui::AboutContents contents;
      contents.homePageText = QStringLiteral("Veltrix Help");
      contents.supportMail = c.supportMail;
      contents.language = QStringLiteral("Deutsch");
      contents.translatorName = c.translatorMail.isEmpty() ? QString() : QStringLiteral("T. R.");
      contents.translatorMail = c.translatorMail;
      veltrix::ui::AboutDialog dialog(contents);
      dialog.show();
      QVERIFY2(FocusName(dialog) == "okButton", c.name);
      QCOMPARE(Walk(dialog, static_cast<int>(c.ring.size())), c.ring);
      QStringList back = c.ring;
      std::reverse(back.begin(), back.end());
      back.push_back(back.takeFirst());
      QCOMPARE(Walk(dialog, static_cast<int>(c.ring.size()), true), back);
      QTest::keyClick(dialog.findChild<QWidget*>("okButton"), Qt::Key_Return);
      QVERIFY2(!dialog.isVisible(), c.name);
    }
  }
};

QTEST_MAIN(DialogKeysTest)
#include "tst_dialogkeys.moc"
