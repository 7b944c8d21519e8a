// The index tree view and its model over the core's index tree.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "gui/views/ViewsFixture.h"
#include "project/index/IndexTree.h"
#include "ui/views/IndexTreeView.h"

using veltrix::TreeItem;
using veltrix::views::IndexTreeView;
using veltrix::views::TreeItemModel;

namespace {

// An index of `folders` folders of `topics` topics each, all files missing
// but the first, built and expanded as index creation leaves it.
void BuildIndex(veltrix::testing::ViewsState& views, int folders, int topics) {
  auto& project = views.state.project;
  project.ProjectFolder = views.site.Folder();
  project.Entries.clear();
  for (int f = 0; f < folders; ++f) {
    for (int t = 0; t < topics; ++t) {
      const std::string title =
          "2folder" + std::to_string(f) + "\\topic" + std::to_string(t) + ".html";
      project.Entries.push_back(title, f == 0 && t == 0 ? "index.html" : "gone.html", "10");
    }
  }
  project.Index.Enabled = true;
  veltrix::RebuildIndexTree(views.state.project, views.state.settings);
  veltrix::ExpandFrom(views.state.project, views.state.settings, project.Index.Root.get());
  views.Changed();
}

TreeItem* Child(TreeItem* item, std::size_t row) { return item->Children[row].get(); }

// The index tree with the item options its delegate is asked with.
class ProbedTree : public IndexTreeView {
 public:
  using IndexTreeView::IndexTreeView;
  QStyleOptionViewItem ItemOption() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return option;
  }
};

// Every visible row of `view` as the standard delegate would size it, row
// by row; the first difference is named.
QString SizeDifference(const ProbedTree& view) {
  const QStyledItemDelegate standard;
  const QStyleOptionViewItem option = view.ItemOption();
  for (QModelIndex index = view.itemModel()->index(0, 0); index.isValid();
       index = view.indexBelow(index)) {
    const QSize remembered = view.itemDelegate()->sizeHint(option, index);
    const QSize measured = standard.sizeHint(option, index);
    if (remembered != measured) {
      return QStringLiteral("%1: %2 wide, measured %3")
          .arg(index.data().toString())
          .arg(remembered.width())
          .arg(measured.width());
    }
  }
  return {};
}

}  // namespace

class IndexTreeViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The model holds to the item model contract through rebuilds, and its rows
  // show the core's texts, pictures, bold root and dimmed entries.
  void modelFollowsTheCoreTree() {
    veltrix::testing::ViewsState views;
    views.OpenSampleSite();
    views.CreateIndexOfAllPages();
    IndexTreeView view(views.state);
    auto* model = view.itemModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    TreeItem* root = views.state.project.Index.Root.get();
    const QModelIndex rootIndex = model->index(0, 0);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(rootIndex.data().toString(), QStringLiteral("Table of Contents"));
    QVERIFY(rootIndex.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(model->rowCount(rootIndex), static_cast<int>(root->Children.size()));

    // Every row names its item, and IndexOf finds the row again.
    TreeItem* topic = root->Children.back().get();
    while (topic->HasChildren()) topic = topic->Children.front().get();
    const QModelIndex topicIndex = model->IndexOf(topic);
    QCOMPARE(TreeItemModel::ItemAt(topicIndex), topic);
    QCOMPARE(topicIndex.data().toString(), QString::fromStdString(topic->Text));
    QVERIFY(!topicIndex.data(Qt::FontRole).isValid());

    // Picture p is the file p+1 .gif of the Images folder.
    const QIcon picture = topicIndex.data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!picture.pixmap(16, 16).isNull());
    const QImage expected(
        QStringLiteral(VELTRIX_RESOURCES_DIR "/Images/%1.gif").arg(topic->Picture + 1));
    // Premultiplied, every transparent pixel reads the same.
    const auto format = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(picture.pixmap(16, 16).toImage().convertToFormat(format),
             expected.convertToFormat(format));
    QVERIFY(!topicIndex.data(Qt::ForegroundRole).isValid());

    // A deleted file dims its entry at the next rebuild.
    std::filesystem::remove(views.site.path() / "about.html");
    views.state.project.Index.FileChecks.Forget();
    veltrix::RebuildIndexTree(views.state.project, views.state.settings);
    veltrix::ExpandFrom(views.state.project, views.state.settings,
                        views.state.project.Index.Root.get());
    views.Changed();
    view.Refresh();
    const QModelIndexList about =
        model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("about.html"), 1,
                     Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(about.size(), 1);
    QVERIFY(about[0].data(Qt::ForegroundRole).isValid());
    QVERIFY(TreeItemModel::ItemAt(about[0])->Dimmed);
    // Its picture is its plain one drawn disabled, each time it is asked for.
    const QIcon plain(QStringLiteral(VELTRIX_RESOURCES_DIR "/Images/%1.gif")
                          .arg(TreeItemModel::ItemAt(about[0])->Picture + 1));
    for (int ask = 0; ask < 2; ++ask) {
      QCOMPARE(about[0].data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage(),
               plain.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
    }
  }

  // The sizes the tree remembers are the ones the standard look measures:
  // for bold, plain and picture-less rows, after a title changes and after
  // the font does.
  void rememberedSizesAreMeasuredSizes() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 3, 4);
    TreeItem* root = views.state.project.Index.Root.get();
    Child(Child(root, 1), 2)->Picture = -1;
    ProbedTree view(views.state);
    view.resize(240, 300);
    view.show();
    QCOMPARE(SizeDifference(view), QString());

    Child(Child(root, 0), 1)->Text = "a title far longer than the one it had before";
    views.Changed();
    view.Refresh();
    QCOMPARE(SizeDifference(view), QString());

    QFont larger = view.font();
    larger.setPointSize(larger.pointSize() * 2);
    view.setFont(larger);
    QCOMPARE(SizeDifference(view), QString());
  }

  // Pictures outside the strip of 44 show nothing rather than failing.
  void pictureOutsideTheStripShowsNone() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 1, 2);
    Child(Child(views.state.project.Index.Root.get(), 0), 0)->Picture = 44;
    views.state.project.Index.Root->Picture = -1;
    IndexTreeView view(views.state);
    const QModelIndex root = view.itemModel()->index(0, 0);
    QVERIFY(!root.data(Qt::DecorationRole).isValid());
    QVERIFY(!view.itemModel()
                 ->index(0, 0, view.itemModel()->index(0, 0, root))
                 .data(Qt::DecorationRole)
                 .isValid());
  }

  // The tree is greyed in the selection phase and takes input in the index phase.
  void enabledOnlyInTheIndexPhase() {
    veltrix::testing::ViewsState views;
    views.OpenSampleSite();
    IndexTreeView view(views.state);
    QVERIFY(!view.isEnabled());
    QCOMPARE(view.itemModel()->rowCount(view.itemModel()->index(0, 0)), 0);
    views.CreateIndexOfAllPages();
    views.Changed();
    view.Refresh();
    QVERIFY(view.isEnabled());
  }

  // A collapsed folder, the selection and the scroll position survive a
  // change of the tree; the view reads them back from the core.
  void expansionSelectionAndScrollSurviveAReset() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 20, 10);
    IndexTreeView view(views.state);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    TreeItem* root = views.state.project.Index.Root.get();
    auto* model = view.itemModel();
    view.collapse(model->IndexOf(Child(root, 1)));
    QVERIFY(!Child(root, 1)->Expanded);
    TreeItem* chosen = Child(Child(root, 7), 4);
    views.state.project.Index.Selected = chosen;
    views.state.project.Revisions.IndexSelection++;
    view.Refresh();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    const int scroll = view.verticalScrollBar()->value();
    QVERIFY(scroll > 0);

    Child(Child(root, 3), 0)->Text = "renamed";
    views.state.project.Revisions.IndexTree++;
    view.Refresh();
    QVERIFY(!view.isExpanded(model->IndexOf(Child(root, 1))));
    QVERIFY(view.isExpanded(model->IndexOf(Child(root, 2))));
    QCOMPARE(TreeItemModel::ItemAt(view.currentIndex()), chosen);
    QCOMPARE(view.verticalScrollBar()->value(), scroll);
    QCOMPARE(model->IndexOf(Child(Child(root, 3), 0)).data().toString(), QStringLiteral("renamed"));
  }

  // Releasing the mouse on a label, a picture or an expand button selects the
  // item; on the empty space right of it or below the items it clears the selection.
  void mouseReleaseSelectsOrClears() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 2, 2);
    IndexTreeView view(views.state);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto& index = views.state.project.Index;
    auto* model = view.itemModel();
    TreeItem* folder = Child(index.Root.get(), 1);
    TreeItem* topic = Child(folder, 0);

    const QRect topicRect = view.visualRect(model->IndexOf(topic));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, topicRect.topLeft() + QPoint(24, 4));
    QCOMPARE(index.Selected, topic);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, topicRect.topLeft() + QPoint(4, 4));
    QCOMPARE(index.Selected, topic);  // its picture

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(390, topicRect.center().y()));
    QCOMPARE(index.Selected, nullptr);
    QVERIFY(!view.selectionModel()->hasSelection());

    const QRect folderRect = view.visualRect(model->IndexOf(folder));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(folderRect.left() - view.indentation() / 2, folderRect.center().y()));
    QCOMPARE(index.Selected, folder);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 290));
    QCOMPARE(index.Selected, nullptr);
  }

  // Up and Down walk the visible items; Ctrl with an arrow is left to the
  // window's move commands and changes nothing here.
  void arrowKeysSelectVisibleItems() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 2, 2);
    IndexTreeView view(views.state);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto& index = views.state.project.Index;
    TreeItem* root = index.Root.get();
    view.collapse(view.itemModel()->IndexOf(Child(root, 0)));

    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(index.Selected, nullptr);  // nothing to step from
    const QRect rootRect = view.visualRect(view.itemModel()->index(0, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rootRect.topLeft() + QPoint(20, 4));
    QCOMPARE(index.Selected, root);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(index.Selected, Child(root, 0));
    QTest::keyClick(&view, Qt::Key_Down);  // over the collapsed folder's topics
    QCOMPARE(index.Selected, Child(root, 1));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(index.Selected, Child(Child(root, 1), 0));
    QTest::keyClick(&view, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(index.Selected, Child(Child(root, 1), 0));
    QTest::keyClick(&view, Qt::Key_Up);
    QCOMPARE(index.Selected, Child(root, 1));
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(index.Selected, root);
  }

  // A double click on a folder closes it and gives it the closed picture, and
  // opens it again with the open one; the status bar names a selected topic's file.
  void doubleClickFlipsAFolder() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 2, 2);
    IndexTreeView view(views.state);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    TreeItem* folder = Child(views.state.project.Index.Root.get(), 0);
    QVERIFY(folder->Expanded);
    QCOMPARE(folder->Picture, 5);
    const QPoint label =
        view.visualRect(view.itemModel()->IndexOf(folder)).topLeft() + QPoint(24, 4);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, label);
    QVERIFY(!folder->Expanded);
    QVERIFY(!view.isExpanded(view.itemModel()->IndexOf(folder)));
    QCOMPARE(folder->Picture, 4);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, label);
    QVERIFY(folder->Expanded);
    QCOMPARE(folder->Picture, 5);

    TreeItem* topic = Child(folder, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.itemModel()->IndexOf(topic)).topLeft() + QPoint(24, 4));
    QCOMPARE(QString::fromStdString(views.ui.status[0]),
             QStringLiteral("File Path: ") + QString::fromStdString(views.site.Folder()) +
                 QStringLiteral("index.html"));
  }

  // Ctrl+Up reaches the window's Move Selection Up shortcut; the tree does not
  // take it for moving its own highlight.
  void ctrlArrowReachesTheWindowsShortcut() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 2, 2);
    QWidget window;
    auto* view = new IndexTreeView(views.state, &window);
    QAction moveUp(QStringLiteral("Move Selection Up"));
    moveUp.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    window.addAction(&moveUp);
    int moves = 0;
    QObject::connect(&moveUp, &QAction::triggered, [&moves] { ++moves; });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    TreeItem* topic = Child(Child(views.state.project.Index.Root.get(), 1), 1);
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {},
        view->visualRect(view->itemModel()->IndexOf(topic)).topLeft() + QPoint(24, 4));
    QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(moves, 1);
    QCOMPARE(views.state.project.Index.Selected, topic);
  }

  // The person's expanding and collapsing is kept on the core's items.
  void expandingIsReportedToTheCore() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 2, 2);
    IndexTreeView view(views.state);
    TreeItem* folder = Child(views.state.project.Index.Root.get(), 0);
    view.collapse(view.itemModel()->IndexOf(folder));
    QVERIFY(!folder->Expanded);
    view.expand(view.itemModel()->IndexOf(folder));
    QVERIFY(folder->Expanded);
  }

  // The pop-up menu holds the window's actions in the order given, for the
  // item under the pointer.
  void popUpMenuShowsTheWindowsActions() {
    veltrix::testing::ViewsState views;
    BuildIndex(views, 1, 2);
    IndexTreeView view(views.state);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAction up(QStringLiteral("Move Selection Up\tCtrl+Up"));
    QAction separator;
    separator.setSeparator(true);
    QAction edit(QStringLiteral("Edit Selected Item\tCtrl+R"));
    edit.setEnabled(false);
    view.setContextActions({&up, &separator, &edit});

    QList<QAction*> shown;
    QTimer::singleShot(0, [&shown] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      shown = menu->actions();
      menu->close();
    });
    TreeItem* topic = Child(Child(views.state.project.Index.Root.get(), 0), 1);
    const QPoint at = view.visualRect(view.itemModel()->IndexOf(topic)).topLeft() + QPoint(24, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    QCOMPARE(shown, (QList<QAction*>{&up, &separator, &edit}));
    QCOMPARE(views.state.project.Index.Selected, topic);  // the menu acts on it
  }

  // Figures for a large index, printed when VELTRIX_VIEWS_BENCH is set: the
  // first showing, a refresh after a change, and scrolling through it.
  void largeIndexFigures() {
    if (qEnvironmentVariableIsEmpty("VELTRIX_VIEWS_BENCH")) QSKIP("VELTRIX_VIEWS_BENCH not set");
    veltrix::testing::ViewsState views;
    BuildIndex(views, 10000, 10);
    IndexTreeView view(views.state);
    view.resize(300, 600);
    QElapsedTimer timer;
    timer.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const qint64 shown = timer.restart();
    views.state.project.Revisions.IndexTree++;
    view.Refresh();
    view.repaint();
    const qint64 refreshed = timer.restart();
    qint64 slowestPage = 0;
    QScrollBar* bar = view.verticalScrollBar();
    for (int step = 0; step < 200; ++step) {
      QElapsedTimer page;
      page.start();
      bar->setValue(bar->maximum() * step / 199);
      view.repaint();
      slowestPage = std::max(slowestPage, page.elapsed());
    }
    qInfo(
        "110,000 items: shown in %lld ms, refreshed in %lld ms, slowest of 200 scroll steps %lld "
        "ms",
        shown, refreshed, slowestPage);
  }

  // A grab of the sample site's index, for a person to look at.
  void grabOfTheSampleIndex() {
    veltrix::testing::ViewsState views;
    views.OpenSampleSite();
    views.CreateIndexOfAllPages();
    std::filesystem::remove(views.site.path() / "about.html");
    views.state.project.Index.FileChecks.Forget();
    veltrix::RebuildIndexTree(views.state.project, views.state.settings);
    veltrix::ExpandFrom(views.state.project, views.state.settings,
                        views.state.project.Index.Root.get());
    views.Changed();
    IndexTreeView view(views.state);
    view.resize(260, 460);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    veltrix::testing::SaveGrab(&view, QStringLiteral("index-tree"));
  }
};

QTEST_MAIN(IndexTreeViewTest)
#include "tst_IndexTreeView.moc"
