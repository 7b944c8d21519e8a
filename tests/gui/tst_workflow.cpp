// The whole job through the window: open, tick, create, edit, undo,
// generate, save and load the project, as menus and buttons run it.
#include <QAbstractButton>
#include <QMimeData>
#include <QTreeView>

#include "gui/WindowFixture.h"
#include "project/index/IndexSelection.h"

using veltrix::testing::WindowFixture;

namespace {

// "Index All" ticks every eligible file, as a click on its radio button does.
void TickAll(WindowFixture& fixture) {
  auto* all = fixture.Find<QAbstractButton>("allRadio");
  QVERIFY(all);
  QVERIFY(!fixture.State().Busy);
  QVERIFY(all->isEnabled() && all->isVisible());
  all->click();
  QCOMPARE(fixture.State().project.Indexing, veltrix::IndexingType::All);
}

std::vector<std::string> Titles(const veltrix::AppState& state) {
  return state.project.Entries.EntryTitles;
}

// Drops `paths` on the window as a file manager would.
void Drop(QWidget& window, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &drop);
}

}  // namespace

class WorkflowTest : public QObject {
  Q_OBJECT

 private slots:
  // Create, move an entry down, undo it, generate: the index page is on disk
  // and offered to the browser.
  void createEditUndoGenerate() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    auto& state = fixture.State();
    TickAll(fixture);
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    QVERIFY(state.project.IndexExists);
    const auto created = Titles(state);
    QVERIFY(created.size() > 3);
    // The selection views are emptied; the index tree shows the entries.
    QCOMPARE(fixture.Find<QTreeView>("folderTree")->model()->rowCount(), 0);
    QCOMPARE(fixture.Find<QTreeView>("fileList")->model()->rowCount(), 0);
    QVERIFY(fixture.Find<QTreeView>("indexTree")->isEnabled());

    auto* first = state.project.Index.Root->Children.front().get();
    veltrix::UpdateSelection(state.project, state.settings, state.strings, *state.ui, first);
    fixture.Window().Refresh();
    QVERIFY(fixture.Trigger(fixture.ButtonAction("MoveDown")));
    QVERIFY(Titles(state) != created);
    QVERIFY(fixture.Trigger(fixture.MenuAction("Undo")));
    QCOMPARE(Titles(state), created);

    fixture.Window().Dialogs().QueueAnswer({true, {}});  // replace an old index: yes
    QVERIFY(fixture.Trigger(fixture.ButtonAction("StartIndexing")));
    QVERIFY(QFile::exists(fixture.Site() + "toc.html"));
    QCOMPARE(fixture.openedUrls, QStringList{fixture.Site() + "toc.html"});
    QVERIFY(fixture.ButtonAction("ViewOutputFile")->isEnabled());
    QVERIFY(fixture.Trigger(fixture.MenuAction("ViewOutputFile")));
    QCOMPARE(fixture.openedUrls.size(), 2);
  }

  // A saved project dropped on a fresh window loads, among other names.
  void droppedProjectFileLoads() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    TickAll(fixture);
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    const auto created = Titles(fixture.State());
    const QString project = fixture.Site() + "garden.vtx";
    fixture.Window().Dialogs().QueueAnswer({true, project});
    QVERIFY(fixture.Trigger(fixture.MenuAction("SaveProject")));
    QVERIFY(QFile::exists(project));

    auto& again = fixture.Start();
    QVERIFY(!fixture.State().project.IndexExists);
    Drop(again, {fixture.Site() + "about.html", project});
    QVERIFY(fixture.State().project.IndexExists);
    QCOMPARE(Titles(fixture.State()), created);
    QVERIFY(fixture.MenuAction("RecentProject1")->isVisible());
  }
};

QTEST_MAIN(WorkflowTest)
#include "tst_workflow.moc"
