// The Options dialog as the window opens it: its controls over the core's
// rules, "OK" applying them, Cancel not, "Clear" at once.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWhatsThis>

#include "gui/WindowFixture.h"
#include "support/FakeShellIntegration.h"
#include "ui/MainStatusBar.h"
#include "ui/dialogs/OptionsDialog.h"
#include "ui/dialogs/OptionsWidgets.h"

using veltrix::testing::FakeShellIntegration;
using veltrix::testing::WindowFixture;

namespace {

template <class T>
T* In(QDialog& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) qWarning("no %s in %s", name, qPrintable(dialog.objectName()));
  return widget;
}

// Opens Options through its menu item and lets `drive` act on the dialog.
bool RunOptions(WindowFixture& fixture, const std::function<void(QDialog&)>& drive) {
  fixture.Window().Dialogs().dialogDriver = drive;
  const bool ran = fixture.Trigger(fixture.MenuAction("Options"));
  fixture.Window().Dialogs().dialogDriver = nullptr;
  return ran;
}

}  // namespace

class OptionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Opening: the HHC box shows the stored name, the focus is on
  // Cancel; a lower-case colour reverts at the seventh character, upper case
  // paints the swatch; Cancel stores nothing.
  void coloursAreCheckedAsTyped() {
    WindowFixture fixture;
    fixture.Start();
    bool wasModal = false;
    QString hhcText;
    QString reverted;
    veltrix::Rgb swatch;
    std::vector<veltrix::Rgb> offered;
    QString picked;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      wasModal = fixture.State().ModalDialogOpen;
      hhcText = In<QLineEdit>(dialog, "hhcFileBox")->text();
      QCOMPARE(dialog.focusWidget(), In<QWidget>(dialog, "cancelButton"));
      auto* box = In<QLineEdit>(dialog, "activeBox");
      In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(1);
      box->selectAll();
      QTest::keyClicks(box, "#abcdef");
      reverted = box->text();
      box->selectAll();
      QTest::keyClicks(box, "#ABCDEF");
      swatch = In<veltrix::ui::ColourSwatch>(dialog, "activeSwatch")->Colour();
      // "...": the colour dialog opens on the last pick (black at first).
      auto& options = static_cast<veltrix::ui::OptionsDialog&>(dialog);
      options.DialogHooks().chooseColour = [&](veltrix::Rgb initial) {
        offered.push_back(initial);
        return std::optional<veltrix::Rgb>(veltrix::Rgb{0x12, 0xAB, 0x0F});
      };
      In<QPushButton>(dialog, "textColorBrowse")->click();
      picked = In<QLineEdit>(dialog, "textColorBox")->text();
      In<QPushButton>(dialog, "visitBrowse")->click();
      In<QPushButton>(dialog, "cancelButton")->click();
    }));
    QVERIFY(wasModal);
    QVERIFY(!fixture.State().ModalDialogOpen);
    QCOMPARE(hhcText, QStringLiteral("Table of Contents"));
    QCOMPARE(reverted, QStringLiteral("#FF0000"));
    QVERIFY(swatch == (veltrix::Rgb{0xAB, 0xCD, 0xEF}));
    QCOMPARE(picked, QStringLiteral("#12AB0F"));
    QVERIFY(offered == (std::vector<veltrix::Rgb>{{0, 0, 0}, {0x12, 0xAB, 0x0F}}));
    QCOMPARE(QString::fromStdString(fixture.State().settings.Active), QStringLiteral("#FF0000"));
    QCOMPARE(fixture.State().settings.HhcFileName, std::string("Table of Contents"));
  }

  // "OK" stores the controls: a colour typed in part is dropped, the font
  // size row and its text, the page shown; Remove IFrames shows the
  // processing indicator; the shell entry is registered.
  void okAppliesTheControls() {
    WindowFixture fixture;
    fixture.Start();
    FakeShellIntegration shell;
    fixture.Window().SetShellIntegration(&shell);
    QVERIFY(!fixture.State().ProcessingIndicatorShown);
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(1);
      auto* visit = In<QLineEdit>(dialog, "visitBox");
      visit->selectAll();
      QTest::keyClicks(visit, "#12");
      In<QComboBox>(dialog, "textSizeList")->setCurrentIndex(9);
      In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(2);
      In<QCheckBox>(dialog, "removeIFramesBox")->click();
      In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(0);
      In<QCheckBox>(dialog, "shellIntegrationBox")->click();
      In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(2);
      In<QPushButton>(dialog, "okButton")->click();
    }));
    const auto& settings = fixture.State().settings;
    QCOMPARE(settings.Visit, std::string("#000080"));
    QCOMPARE(settings.TextSize, std::int64_t{9});
    QCOMPARE(settings.TextSizeText, std::string("20"));
    QVERIFY(settings.DeleteIFrame);
    QCOMPARE(settings.OpenPanel, std::int64_t{2});
    QVERIFY(fixture.State().ProcessingIndicatorShown);
    QCOMPARE(shell.calls.size(), std::size_t{1});
    // The entry starts the running program, wherever its resources are.
    QCOMPARE(shell.calls.front(), "register " + fixture.State().ProgramFile);
    QVERIFY(QString::fromStdString(shell.calls.front()).endsWith(QStringLiteral("/veltrix")));

    // Reopened on the page last left with OK.
    int page = -1;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      page = In<QTabWidget>(dialog, "optionsPages")->currentIndex();
    }));
    QCOMPARE(page, 2);
  }

  // Checking Top with Graph unchecked makes the colour list usable; the
  // next opening shows it disabled again. The single page with the Images
  // type disables the whole navigation section.
  void navigationRules() {
    WindowFixture fixture;
    fixture.Start();
    bool listBefore = true, listAfter = false, listReopened = true;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(2);
      auto* list = In<QComboBox>(dialog, "colourList");
      listBefore = list->isEnabled() && list->isVisibleTo(&dialog);
      In<QCheckBox>(dialog, "topBox")->click();
      listAfter = list->isEnabled();
      In<QPushButton>(dialog, "okButton")->click();
    }));
    QVERIFY(!listBefore);
    QVERIFY(listAfter);
    QVERIFY(fixture.State().settings.AddLinksTop);
    QVERIFY(!fixture.State().settings.AddGraphicalLinks);
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      listReopened = In<QComboBox>(dialog, "colourList")->isEnabled();
    }));
    QVERIFY(!listReopened);

    fixture.Find<QAbstractButton>("imagesBox")->click();
    bool topEnabled = true, bottomEnabled = true, textEnabled = true;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      topEnabled = In<QCheckBox>(dialog, "topBox")->isEnabled();
      bottomEnabled = In<QCheckBox>(dialog, "bottomBox")->isEnabled();
      textEnabled = In<QLineEdit>(dialog, "previousBox")->isEnabled();
    }));
    QVERIFY(!topEnabled);
    QVERIFY(!bottomEnabled);
    QVERIFY(!textEnabled);
  }

  // "By Default" resets the controls (not the settings until OK); the file
  // names stay as typed.
  void byDefaultThenOk() {
    WindowFixture fixture;
    fixture.Start();
    auto& settings = fixture.State().settings;
    settings.FontName = 5;
    settings.TextColor = "#123456";
    settings.AutoBrowse = false;
    settings.IndexFileName = "contents";
    int fontRow = -1;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      In<QPushButton>(dialog, "byDefaultButton")->click();
      fontRow = In<QComboBox>(dialog, "fontFaceList")->currentIndex();
      QCOMPARE(fixture.State().settings.FontName, std::int64_t{5});
      QCOMPARE(In<QLineEdit>(dialog, "textColorBox")->text(), QStringLiteral("#000000"));
      QVERIFY(In<QCheckBox>(dialog, "autoBrowseBox")->isChecked());
      In<QPushButton>(dialog, "okButton")->click();
    }));
    QCOMPARE(fontRow, 0);
    QCOMPARE(settings.FontName, std::int64_t{0});
    QCOMPARE(settings.TextColor, std::string("#000000"));
    QVERIFY(settings.AutoBrowse);
    QCOMPARE(settings.IndexFileName, std::string("contents"));
  }

  // "OK" with nothing changed keeps a renamed root and a typed HHC name.
  void okWithNothingChangedChangesNothing() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    auto& state = fixture.State();
    fixture.Find<QAbstractButton>("allRadio")->click();
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    state.project.Index.Root->Text = "My Garden";
    state.settings.HhcFileName = "Garden";
    QString hhcText;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      hhcText = In<QLineEdit>(dialog, "hhcFileBox")->text();
      In<QPushButton>(dialog, "okButton")->click();
    }));
    QCOMPARE(hhcText, QStringLiteral("Garden"));
    QCOMPARE(state.settings.HhcFileName, std::string("Garden"));
    QCOMPARE(state.project.Index.Root->Text, std::string("My Garden"));
  }

  // A language chosen in the list relabels the window after "OK"; its row
  // text "Deutsch - German" stores the file's name.
  void languageRelabelsTheWindow() {
    WindowFixture fixture;
    fixture.Start();
    QVERIFY(
        fixture.MenuAction("Options")->text().remove('&').startsWith(QStringLiteral("Options")));
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      auto* list = In<QComboBox>(dialog, "languageList");
      QCOMPARE(list->itemText(1), QStringLiteral("Deutsch - German"));
      list->setCurrentIndex(1);
      In<QPushButton>(dialog, "okButton")->click();
    }));
    QCOMPARE(fixture.State().settings.Language, std::string("Deutsch"));
    QVERIFY(
        fixture.MenuAction("Options")->text().remove('&').startsWith(QStringLiteral("Optionen")));
  }

  // "Clear" empties the address bar list at once, kept after Cancel.
  void clearActsAtOnce() {
    WindowFixture fixture;
    fixture.Start();
    auto& list = fixture.State().project.AddressBar;
    list = {"/a/", "/b/", "/c/"};
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      In<QPushButton>(dialog, "clearButton")->click();
      In<QPushButton>(dialog, "cancelButton")->click();
    }));
    QCOMPARE(list, std::vector<std::string>{"/a/"});
  }

  // The controls of the additions beyond the classic outputs: each one is
  // stored in index.ini on closing, shown again by the next start, and
  // changes what that start's run writes. The CHM box waits for an HHC output.
  void additionsRoundTripAndReachTheNextRun() {
    WindowFixture fixture;
    {
      auto& window = fixture.Start(fixture.Site());
      bool chmUsableForPage = true;
      QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
        chmUsableForPage = In<QCheckBox>(dialog, "chmBox")->isEnabled();
        In<QPushButton>(dialog, "cancelButton")->click();
      }));
      QVERIFY(!chmUsableForPage);
      fixture.Find<QAbstractButton>("hhcRadio")->click();
      QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
        In<QCheckBox>(dialog, "chmBox")->click();
        In<QAbstractButton>(dialog, "useTitlesRadio")->click();
        In<QCheckBox>(dialog, "cleanTitlesBox")->click();
        auto* exclude = In<QLineEdit>(dialog, "excludeBox");
        QTest::keyClicks(exclude, "planting;*.txt");
        In<QCheckBox>(dialog, "folderPagesBox")->click();
        In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(1);
        // With the plain HHC the index page's group waits; the kind goes back first.
        QVERIFY(!In<QComboBox>(dialog, "indexStyleList")->isEnabled());
        In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(2);
        In<QCheckBox>(dialog, "syncWritesBox")->click();
        In<QPushButton>(dialog, "okButton")->click();
      }));
      fixture.Find<QAbstractButton>("singlePageRadio")->click();
      QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
        In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(1);
        auto* style = In<QComboBox>(dialog, "indexStyleList");
        QVERIFY(style->isEnabled());
        QCOMPARE(style->count(), 2);
        style->setCurrentIndex(1);
        In<QPushButton>(dialog, "okButton")->click();
      }));
      QVERIFY(window.close());
    }
    QFile ini(fixture.ProgramFolder() + "index.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    for (const char* line : {"Chm=1\r\n", "CleanTitles=1\r\n", "Exclude=planting;*.txt\r\n",
                             "FolderPages=1\r\n", "IndexStyle=modern\r\n", "SyncWrites=0\r\n"}) {
      QVERIFY2(text.contains(line), line);
    }

    // The next start shows them and its run follows them.
    QDir().mkpath(fixture.Site() + "harvest");
    for (const auto& [name, page] :
         {std::pair{"harvest/index.html", "<html><title>Harvest Home</title><body>h</body></html>"},
          std::pair{"harvest/store.html",
                    "<html><title>Store <b>Room</b></title><body>s</body></html>"}}) {
      QFile file(fixture.Site() + name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(page);
    }
    fixture.Start(fixture.Site());
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      QVERIFY(In<QCheckBox>(dialog, "cleanTitlesBox")->isChecked());
      QCOMPARE(In<QLineEdit>(dialog, "excludeBox")->text(), QStringLiteral("planting;*.txt"));
      QVERIFY(In<QCheckBox>(dialog, "folderPagesBox")->isChecked());
      QVERIFY(!In<QCheckBox>(dialog, "chmBox")->isEnabled());  // the single page again
      QVERIFY(In<QCheckBox>(dialog, "chmBox")->isChecked());
      QCOMPARE(In<QComboBox>(dialog, "indexStyleList")->currentIndex(), 1);
      QVERIFY(!In<QCheckBox>(dialog, "syncWritesBox")->isChecked());
      In<QPushButton>(dialog, "cancelButton")->click();
    }));
    const auto& scanned = fixture.State().project.ScannedFiles;
    QVERIFY(std::none_of(scanned.begin(), scanned.end(), [](const std::string& element) {
      return element.find("planting") != std::string::npos ||
             element.find(".txt") != std::string::npos;
    }));
    fixture.Find<QAbstractButton>("allRadio")->click();
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    QVERIFY(fixture.Trigger(fixture.ButtonAction("StartIndexing")));
    QFile toc(fixture.Site() + "toc.html");
    QVERIFY(toc.open(QIODevice::ReadOnly));
    const QByteArray page = toc.readAll();
    QVERIFY(page.startsWith("<!DOCTYPE html>"));  // the modern page
    QVERIFY(page.contains("href=\"harvest/index.html\"><i></i>harvest</a>"));
    QVERIFY(!page.contains("Harvest Home"));    // not listed again inside its folder
    QVERIFY(page.contains(">Store Room</a>"));  // a clean title
    QVERIFY(!page.contains("planting/"));
  }

  // Keys: Tab follows the ring from Cancel to the page's first stop; Ctrl+Tab
  // shows the next page and focuses its first control; Down on the last row
  // wraps; F1 opens the page's help; Enter toggles a check box.
  void keyboard() {
    WindowFixture fixture;
    fixture.Start();
    QDir().mkpath(fixture.ProgramFolder() + "help");
    for (const char* name : {"help/06-options-general.html", "help/07-options-appearance.html"}) {
      QFile page(fixture.ProgramFolder() + name);
      QVERIFY(page.open(QIODevice::WriteOnly));
    }
    QString afterTab, afterCtrlTab;
    int fontRow = -1, lastRow = -1;
    bool whatsThisLeft = false;
    bool underline = false;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      QWidget* cancel = In<QWidget>(dialog, "cancelButton");
      cancel->setFocus();
      QTest::keyClick(cancel, Qt::Key_Tab);
      afterTab = dialog.focusWidget()->objectName();
      QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      afterCtrlTab = dialog.focusWidget()->objectName();
      QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
      QWhatsThis::enterWhatsThisMode();  // the caption's "?"
      QCoreApplication::processEvents();
      whatsThisLeft = !QWhatsThis::inWhatsThisMode();
      auto* fontFace = In<QComboBox>(dialog, "fontFaceList");
      fontFace->setCurrentIndex(fontFace->count() - 1);
      QTest::keyClick(fontFace, Qt::Key_Down);
      fontRow = fontFace->currentIndex();
      QTest::keyClick(fontFace, Qt::Key_Up);
      lastRow = fontFace->currentIndex();
      auto* box = In<QCheckBox>(dialog, "underlineBox");
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Return);
      underline = box->isChecked();
    }));
    QCOMPARE(afterTab, QStringLiteral("indexFileBox"));
    QCOMPARE(afterCtrlTab, QStringLiteral("fontFaceList"));
    QCOMPARE(fontRow, 0);
    QCOMPARE(lastRow, 14);
    QVERIFY(underline);
    QVERIFY(whatsThisLeft);
    QCOMPARE(fixture.openedUrls.size(), 3);
    QVERIFY(fixture.openedUrls[0].endsWith(QStringLiteral("help/06-options-general.html")));
    QVERIFY(fixture.openedUrls[1].endsWith(QStringLiteral("help/07-options-appearance.html")));
    QVERIFY(fixture.openedUrls[2].endsWith(QStringLiteral("help/07-options-appearance.html")));
  }
};

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
