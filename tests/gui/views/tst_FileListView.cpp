// The file list view: rows of the shown folder, ticking, opening, renaming.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "app/FileListCommands.h"
#include "app/FolderCommands.h"
#include "gui/views/ViewsFixture.h"
#include "support/FakeShellServices.h"
#include "ui/views/FileListView.h"

using veltrix::views::FileListModel;
using veltrix::views::FileListView;

namespace {

// The sample site opened, its file list shown in a view on screen.
struct ShownFileList {
  veltrix::testing::ViewsState views;
  veltrix::testing::FakeShellServices shell;
  std::unique_ptr<FileListView> view;

  ShownFileList() {
    views.state.shell = &shell;
    views.OpenSampleSite();
    view = std::make_unique<FileListView>(views.state);
    view->resize(320, 200);
    view->show();
  }
  QModelIndex Row(const QString& name) {
    const auto found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                            Qt::MatchExactly);
    return found.isEmpty() ? QModelIndex() : found.front();
  }
  // The middle of the row's check box and of its label.
  QPoint BoxOf(const QString& name) {
    QStyleOptionViewItem option;
    option.initFrom(view.get());
    option.rect = view->visualRect(Row(name));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return view->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view.get())
        .center();
  }
  QPoint LabelOf(const QString& name) { return view->visualRect(Row(name)).center(); }
  bool Scanned(const std::string& element) {
    const auto& files = views.state.project.ScannedFiles;
    return std::find(files.begin(), files.end(), element) != files.end();
  }
  void ShowFolder(const std::string& name) {
    for (auto& child : views.state.project.Folders.Root->Children) {
      if (child->Text == name) veltrix::ShowFolder(views.state, child.get());
    }
    view->Refresh();
  }
};

}  // namespace

class FileListViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows are the shown folder's files with the shell's type names and
  // icons, under the captioned columns; files that cannot be ticked are silver.
  void rowsShowTheShownFolder() {
    ShownFileList list;
    QAbstractItemModelTester tester(list.view->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto* model = list.view->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Filename"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Type"));
    const QModelIndex about = list.Row(QStringLiteral("about.html"));
    QVERIFY(about.isValid());
    QCOMPARE(about.siblingAtColumn(1).data().toString(), QStringLiteral("html file"));
    QCOMPARE(about.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    QVERIFY(!about.data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!about.data(Qt::ForegroundRole).isValid());

    list.ShowFolder("harvest");
    const QModelIndex notes = list.Row(QStringLiteral("notes.txt"));
    QCOMPARE(notes.data(Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    QCOMPARE(notes.siblingAtColumn(1).data(Qt::ForegroundRole).value<QColor>(),
             QColor(192, 192, 192));
  }

  // A press on the check box ticks the file and a second unticks it; a press
  // on the label only selects the row; Enter flips the selected row; a silver
  // row stays unticked.
  void pressOnTheBoxOrEnterTicks() {
    ShownFileList list;
    QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
    int changes = 0;
    QObject::connect(list.view.get(), &FileListView::coreChanged, [&changes] { ++changes; });

    QTest::mouseClick(list.view->viewport(), Qt::LeftButton, {}, list.BoxOf("index.html"));
    QVERIFY(list.Scanned("1index.html"));
    QCOMPARE(list.Row("index.html").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QVERIFY(changes > 0);

    QTest::mouseClick(list.view->viewport(), Qt::LeftButton, {}, list.LabelOf("about.html"));
    QVERIFY(list.Scanned("0about.html"));
    QCOMPARE(list.view->currentIndex().row(), list.Row("about.html").row());
    QTest::keyClick(list.view.get(), Qt::Key_Return);
    QVERIFY(list.Scanned("1about.html"));

    QTest::mouseClick(list.view->viewport(), Qt::LeftButton, {}, list.BoxOf("index.html"));
    QVERIFY(list.Scanned("0index.html"));

    list.ShowFolder("harvest");
    QTest::mouseClick(list.view->viewport(), Qt::LeftButton, {}, list.BoxOf("notes.txt"));
    QVERIFY(list.Scanned("2harvest\\notes.txt"));
    QCOMPARE(list.Row("notes.txt").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  }

  // A double click opens the file, except on the check box, where it ticks.
  void doubleClickOpensTheFile() {
    ShownFileList list;
    QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
    QTest::mouseDClick(list.view->viewport(), Qt::LeftButton, {}, list.LabelOf("about.html"));
    QCOMPARE(list.shell.opened, std::vector<std::string>{list.views.site.Folder() + "about.html"});
    QTest::mouseDClick(list.view->viewport(), Qt::LeftButton, {}, list.BoxOf("about.html"));
    QCOMPARE(list.shell.opened.size(), 1u);
    QVERIFY(list.Scanned("0about.html"));  // each press ticked or unticked it
  }

  // Up and Down move one row and stop at the first and the last.
  void arrowsStopAtTheEnds() {
    ShownFileList list;
    QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
    auto& files = list.views.state.project.Files;
    QTest::keyClick(list.view.get(), Qt::Key_Down);
    QCOMPARE(files.Current, std::optional<std::size_t>(0));
    QTest::keyClick(list.view.get(), Qt::Key_Down);
    QTest::keyClick(list.view.get(), Qt::Key_Down);
    QCOMPARE(files.Current, std::optional<std::size_t>(1));
    QCOMPARE(list.view->currentIndex().row(), 1);
    QTest::keyClick(list.view.get(), Qt::Key_Up);
    QTest::keyClick(list.view.get(), Qt::Key_Up);
    QCOMPARE(files.Current, std::optional<std::size_t>(0));
  }

  // Rename edits the name in place; the file and its scanned element follow.
  void renameInPlace() {
    ShownFileList list;
    QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
    QTest::mouseClick(list.view->viewport(), Qt::LeftButton, {}, list.LabelOf("about.html"));
    list.view->StartRename();
    auto* editor = list.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("about.html"));
    editor->setText(QStringLiteral("welcome.html"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(list.Row("welcome.html").isValid());
    QVERIFY(std::filesystem::exists(list.views.site.path() / "welcome.html"));
    QVERIFY(!std::filesystem::exists(list.views.site.path() / "about.html"));
    QVERIFY(list.Scanned("0welcome.html"));
  }

  // The pop-up menu holds the window's file actions.
  void popUpMenuShowsTheWindowsActions() {
    ShownFileList list;
    QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
    QAction open(QStringLiteral("Open\tCtrl+O"));
    QAction rename(QStringLiteral("Rename"));
    list.view->setContextActions({&open, &rename});
    QList<QAction*> shown;
    QTimer::singleShot(0, [&shown] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      shown = menu->actions();
      menu->close();
    });
    const QPoint at = list.LabelOf("about.html");
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.view->viewport(), &event);
    QCOMPARE(shown, (QList<QAction*>{&open, &rename}));
  }

  // Figures for a folder of 20,000 files, printed when VELTRIX_VIEWS_BENCH is
  // set: showing the filled list and scrolling through it.
  void largeFolderFigures() {
    if (qEnvironmentVariableIsEmpty("VELTRIX_VIEWS_BENCH")) QSKIP("VELTRIX_VIEWS_BENCH not set");
    veltrix::testing::ViewsState views;
    for (int i = 0; i < 20000; ++i) views.site.Write("big/page" + std::to_string(i) + ".html");
    veltrix::OpenFolder(views.state, views.site.Folder() + "big/");
    FileListView view(views.state);
    view.resize(320, 600);
    QElapsedTimer timer;
    timer.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.repaint();
    const qint64 shown = timer.restart();
    qint64 slowestPage = 0;
    QScrollBar* bar = view.verticalScrollBar();
    for (int step = 0; step < 200; ++step) {
      QElapsedTimer page;
      page.start();
      bar->setValue(bar->maximum() * step / 199);
      view.repaint();
      slowestPage = std::max(slowestPage, page.elapsed());
    }
    qInfo("%d rows: shown in %lld ms, slowest of 200 scroll steps %lld ms",
          view.model()->rowCount(), shown, slowestPage);
  }

  // A grab of a folder with a ticked and a silver file, for a person to look at.
  void grabOfAFolder() {
    ShownFileList list;
    list.views.state.shell = &veltrix::PlatformShellServices();
    list.ShowFolder("harvest");
    QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
    QTest::mouseClick(list.view->viewport(), Qt::LeftButton, {}, list.BoxOf("calendar.html"));
    veltrix::testing::SaveGrab(list.view.get(), QStringLiteral("file-list"));
  }
};

QTEST_MAIN(FileListViewTest)
#include "tst_FileListView.moc"
