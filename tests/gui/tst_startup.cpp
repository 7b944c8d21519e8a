// Start-up, the command set as the menus and toolbar show it, captions and close.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "gui/WindowFixture.h"
#include "i18n/Languages.h"
#include "ui/MainStatusBar.h"
#include "ui/MainToolBar.h"

using veltrix::testing::WindowFixture;

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  // Without an argument: the designed size, English captions, blank panels.
  void startsEmptyInTheDesignedState() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    QCOMPARE(window.windowTitle(), QStringLiteral("Veltrix"));
    // The design's size, or what the layouts need with this font, within
    // the screen.
    QVERIFY(window.width() >= 758 && window.height() >= 534);
    QCOMPARE(window.height(), window.minimumHeight());
    QVERIFY(window.width() >= window.minimumWidth());
    QVERIFY(window.width() <= window.screen()->availableGeometry().width());
    QVERIFY(window.isVisible());
    QCOMPARE(fixture.Find<QMenu>("fileMenu")->title(), QStringLiteral("&File"));
    QCOMPARE(fixture.MenuAction("SelectFolder")->text(),
             QStringLiteral("Select Folder To Index...\tCtrl+D"));
    QCOMPARE(fixture.MenuAction("DeleteItem")->shortcut(), QKeySequence("Ctrl+Del"));
    QVERIFY(fixture.State().project.ScannedFiles.empty());
    QVERIFY(fixture.State().project.ProjectFolder.empty());
  }

  // The Tools menu is built with its caption and kept hidden; F9 and Escape
  // act through actions of the window that no menu shows.
  void toolsMenuHiddenAndInvisibleCommandsPresent() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    QMenu* tools = fixture.Find<QMenu>("toolsMenu");
    QVERIFY(tools);
    QCOMPARE(tools->title(), QStringLiteral("&Tools"));
    QVERIFY(!tools->menuAction()->isVisible());
    QStringList shown;
    for (QAction* top : window.menuBar()->actions()) {
      if (top->isVisible()) shown << top->text();
    }
    QCOMPARE(shown, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    for (const char* name : {"OpenEntry", "StopScan"}) {
      QAction* action = fixture.MenuAction(name);
      QVERIFY2(action && window.actions().contains(action), name);
    }
    QCOMPARE(fixture.MenuAction("StopScan")->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(fixture.MenuAction("OpenEntry")->shortcut(), QKeySequence(Qt::Key_F9));
  }

  // Sixteen buttons and seven separators at their positions, each with the
  // tooltip of its menu command and a picture.
  void toolbarHasItsButtonsAndSeparators() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    const QList<QAction*> items = window.ToolBar().actions();
    QCOMPARE(items.size(), 23);
    const QList<int> separators{2, 4, 8, 13, 16, 19, 21};
    QStringList tooltips;
    for (int position = 0; position < items.size(); ++position) {
      QCOMPARE(items[position]->isSeparator(), separators.contains(position));
      if (items[position]->isSeparator()) continue;
      QVERIFY(!items[position]->icon().isNull());
      QVERIFY(window.ToolBar().ButtonAt(position));
      tooltips << items[position]->toolTip();
    }
    QCOMPARE(tooltips.front(), QStringLiteral("Select Folder To Index..."));
    QCOMPARE(tooltips[6], QStringLiteral("Move Selection Up"));
    QCOMPARE(tooltips.back(), QStringLiteral("Options"));
    // Hot and disabled looks come from their own strips.
    const QIcon icon = items.front()->icon();
    QVERIFY(icon.pixmap(24, QIcon::Active).toImage() != icon.pixmap(24).toImage());
    QVERIFY(icon.pixmap(24, QIcon::Disabled).toImage() != icon.pixmap(24).toImage());
  }

  // A folder named on the command line is opened at once.
  void opensTheFolderOfTheCommandLine() {
    WindowFixture fixture;
    fixture.Start(fixture.Site().chopped(1));  // without its trailing separator
    const auto& project = fixture.State().project;
    QCOMPARE(QString::fromStdString(project.ProjectFolder), fixture.Site());
    QVERIFY(!project.ScannedFiles.empty());
    QVERIFY(
        fixture.Window().StatusBar().PanelText(0).startsWith("Opened Folder: " + fixture.Site()));
  }

  // Closing writes index.ini with the window's size; the next start uses it.
  void closeSavesSettingsAndGeometry() {
    WindowFixture fixture;
    QSize size;
    {
      auto& window = fixture.Start();
      size = window.minimumSize() + QSize(0, 4);  // the offscreen screen is narrow
      window.resize(size);
      QVERIFY(window.close());
    }
    QFile ini(fixture.ProgramFolder() + "index.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY(text.contains("Width=" + QByteArray::number(size.width())));
    QVERIFY(text.contains("Height=" + QByteArray::number(size.height())));
    auto& again = fixture.Start();
    QCOMPARE(again.size(), size);
  }

  // The enabled states a person sees across the phases: no folder, folder
  // open, index created.
  void commandsFollowThePhases() {
    WindowFixture fixture;
    fixture.Start();
    auto enabled = [&fixture](const char* name) { return fixture.MenuAction(name)->isEnabled(); };
    auto button = [&fixture](const char* name) { return fixture.ButtonAction(name)->isEnabled(); };
    QVERIFY(button("SelectFolder"));
    QVERIFY(!button("ReopenFolder") && !button("CreateIndexingProject"));
    QVERIFY(!enabled("StartIndexing") && !enabled("SaveProject") && !enabled("Undo"));
    QVERIFY(enabled("LoadProject") && enabled("Exit"));
    QVERIFY(enabled("Options") && button("Options"));

    fixture.Window().Dialogs().QueueAnswer({true, fixture.Site()});
    QVERIFY(fixture.Trigger(fixture.MenuAction("SelectFolder")));
    QVERIFY(!enabled("StartIndexing"));
    for (std::string& element : fixture.State().project.ScannedFiles) element[0] = '1';
    fixture.Window().Refresh();
    QVERIFY(enabled("CreateIndexingProject") && button("CreateIndexingProject"));

    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    QVERIFY(enabled("StartIndexing") && button("StartIndexing"));
    QVERIFY(enabled("SaveProject") && enabled("ExpandAll") && button("TransformToSimpleList"));
    QVERIFY(!button("CreateIndexingProject") && !button("MoveUp") && !button("Undo"));
    QVERIFY(!enabled("StopIndexing"));
  }

  // Tab walks the core's focus cycle; with nothing open it skips the empty
  // views and lands on the HTML box, Shift+Tab from there wraps backwards.
  void tabFollowsTheFocusCycle() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    window.activateWindow();
    fixture.Find<QWidget>("toolBar")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fixture.Find<QWidget>("htmlBox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), fixture.Find<QWidget>("hhcAndPageRadio"));
  }

  // A language switch relabels menus, items, buttons and frames.
  void languageSwitchRelabelsEverything() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    fixture.State().settings.Language = "Deutsch";
    veltrix::AppState& state = fixture.State();
    veltrix::ApplyLanguage(state.strings, state.languages, state.settings, state.ProgramFolder,
                           [&window] { window.ApplyCaptions(); });
    QCOMPARE(fixture.Find<QMenu>("fileMenu")->title(), QStringLiteral("&Datei"));
    QCOMPARE(fixture.MenuAction("ReopenFolder")->text(),
             QStringLiteral("Ordner erneut öffnen\tF5"));
    QCOMPARE(fixture.ButtonAction("SelectFolder")->toolTip(),
             QStringLiteral("Ordner zum Indizieren wählen..."));
  }
};

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
