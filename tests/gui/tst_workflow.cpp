// The whole job through the window: open, tick, create, edit, undo,
// generate, save and load the project, as menus and buttons run it.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeView>

#include "gui/WindowFixture.h"
#include "platform/ShellServices.h"
#include "project/index/IndexSelection.h"
#include "ui/MainStatusBar.h"
#include "ui/QtText.h"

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
  const veltrix::TextColumn& titles = state.project.Entries.EntryTitles;
  return {titles.begin(), titles.end()};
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

// The platform's shell, but files sent to the trash are only deleted and
// noted.
class TrashRecorder : public veltrix::ShellServices {
 public:
  bool OpenWithDefaultProgram(const std::string& path) override {
    return real_.OpenWithDefaultProgram(path);
  }
  bool RenameFile(const std::string& from, const std::string& to) override {
    return real_.RenameFile(from, to);
  }
  bool MoveToTrash(const std::string& path) override {
    trashed << veltrix::ui::PathToQString(path);
    return QFile::remove(trashed.back());
  }
  std::string TypeName(const std::string& path) override { return real_.TypeName(path); }
  std::string IconName(const std::string& path) override { return real_.IconName(path); }

  QStringList trashed;

 private:
  veltrix::ShellServices& real_ = veltrix::PlatformShellServices();
};

// Selects the file list's first row with a click on its name.
QString SelectFirstFile(WindowFixture& fixture) {
  auto* list = fixture.Find<QTreeView>("fileList");
  const QModelIndex first = list->model()->index(0, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
  return first.data().toString();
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

  // Del on the file list deletes the selected file, after the question,
  // as the menu's Delete does; Del in the address bar or in the name editor
  // stays theirs.
  void deleteKeyOnTheFileList() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    TrashRecorder trash;
    fixture.State().shell = &trash;
    auto* list = fixture.Find<QTreeView>("fileList");
    const QString name = SelectFirstFile(fixture);
    QVERIFY(fixture.MenuAction("DeleteFile")->isEnabled());
    window.Dialogs().ClearModals();  // the Tip of the Day

    auto* address = fixture.Find<QComboBox>("addressBar");
    const QString typed = address->currentText();
    address->lineEdit()->setCursorPosition(0);
    QTest::keyClick(address->lineEdit(), Qt::Key_Delete);
    QCOMPARE(address->currentText(), typed.mid(1));
    QVERIFY(window.Dialogs().Modals().empty());

    window.Dialogs().QueueAnswer({true, {}});
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(window.Dialogs().Modals().size(), std::size_t{1});
    QCOMPARE(trash.trashed, QStringList{fixture.Site() + name});

    SelectFirstFile(fixture);
    QVERIFY(fixture.Trigger(fixture.MenuAction("RenameFile")));
    auto* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(window.Dialogs().Modals().size(), std::size_t{1});
    QCOMPARE(trash.trashed.size(), 1);
  }

  // View Output File follows the output of the folder at hand: off once
  // another folder is opened, also after an index is created there.
  void viewOutputFileFollowsTheFolder() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    TickAll(fixture);
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    QVERIFY(fixture.Trigger(fixture.ButtonAction("StartIndexing")));
    QVERIFY(fixture.ButtonAction("ViewOutputFile")->isEnabled());

    const QString other = fixture.Site() + "planting/";
    fixture.Window().Dialogs().QueueAnswer({true, other});
    QVERIFY(fixture.Trigger(fixture.MenuAction("SelectFolder")));
    QVERIFY(!fixture.MenuAction("ViewOutputFile")->isEnabled());
    TickAll(fixture);
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    QVERIFY(!fixture.MenuAction("ViewOutputFile")->isEnabled());
    QVERIFY(!fixture.ButtonAction("ViewOutputFile")->isEnabled());
    fixture.openedUrls.clear();
    fixture.Window().Run(veltrix::ui::ActionId::ViewOutputFile);
    QVERIFY(fixture.openedUrls.isEmpty());
  }

  // At the end of a run the status bar names the written file; a browser
  // that cannot be opened is reported with that name.
  void failedBrowserIsReported() {
    WindowFixture fixture;
    fixture.urlsOpen = false;
    fixture.Start(fixture.Site());
    TickAll(fixture);
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    fixture.Window().Dialogs().ClearModals();
    QVERIFY(fixture.Trigger(fixture.ButtonAction("StartIndexing")));
    const QString page = fixture.Site() + "toc.html";
    QCOMPARE(fixture.openedUrls, QStringList{page});
    QCOMPARE(fixture.Window().StatusBar().PanelText(0), "File Path: " + page);
    const auto& modals = fixture.Window().Dialogs().Modals();
    QCOMPARE(modals.size(), std::size_t{1});
    QCOMPARE(modals.front().text, "File with filename \"" + page + "\" cannot be loaded!");
    QCOMPARE(modals.front().icon, veltrix::MessageIcon::Error);
  }

  // F5 over an index leaves the index phase: the folder is listed again,
  // the option groups take clicks, the index tree shows its lone root.
  void reopenFolderLeavesTheIndexPhase() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    auto& state = fixture.State();
    TickAll(fixture);
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    QVERIFY(!fixture.Find<QWidget>("framesetRadio")->isEnabled());
    QTest::keyClick(&window, Qt::Key_F5);
    QVERIFY(!state.project.IndexExists);
    QVERIFY(!fixture.Find<QTreeView>("indexTree")->isEnabled());
    QVERIFY(fixture.Find<QTreeView>("fileList")->model()->rowCount() > 0);
    QCOMPARE(fixture.Find<QTreeView>("folderTree")->model()->rowCount(), 1);
    for (const char* name : {"htmlBox", "imagesBox", "allRadio", "framesetRadio"}) {
      QVERIFY2(fixture.Find<QWidget>(name)->isEnabled(), name);
    }
    QVERIFY(fixture.ButtonAction("CreateIndexingProject")->isEnabled());  // all ticked again
    QVERIFY(!fixture.MenuAction("StartIndexing")->isEnabled());
    QVERIFY(!fixture.MenuAction("SaveProject")->isEnabled());
  }

  // Started with a folder, the window shows it (address, tree, list) before
  // the Tip of the Day comes up.
  void folderShowsBeforeTheTip() {
    WindowFixture fixture;
    int files = -1;
    int folders = -1;
    QString address;
    fixture.beforeStartUp = [&](veltrix::ui::MainWindow& window) {
      window.Dialogs().dialogDriver = [&](QDialog& dialog) {
        if (dialog.objectName() != "tipDialog") return;
        files = fixture.Find<QTreeView>("fileList")->model()->rowCount();
        folders = fixture.Find<QTreeView>("folderTree")->model()->rowCount();
        address = fixture.Find<QComboBox>("addressBar")->currentText();
      };
    };
    fixture.Start(fixture.Site());
    QVERIFY(fixture.State().settings.ShowTips);
    QVERIFY(files > 0);
    QCOMPARE(folders, 1);
    QVERIFY(!address.isEmpty() && fixture.Site().startsWith(address));
  }
};

QTEST_MAIN(WorkflowTest)
#include "tst_workflow.moc"
