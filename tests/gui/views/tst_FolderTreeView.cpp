// The folder tree view: its pictures and which clicks show a folder.
#include <QAbstractItemModelTester>
#include <QtTest>

#include "gui/views/ViewsFixture.h"
#include "ui/views/FolderTreeView.h"

using veltrix::TreeItem;
using veltrix::views::FolderTreeView;
using veltrix::views::TreeItemModel;

namespace {

TreeItem* Named(TreeItem* parent, const std::string& text) {
  for (auto& child : parent->Children) {
    if (child->Text == text) return child.get();
  }
  return nullptr;
}

struct ShownFolderTree {
  veltrix::testing::ViewsState views;
  FolderTreeView view{views.state};

  ShownFolderTree() {
    views.OpenSampleSite();
    views.Changed();
    view.Refresh();
    view.resize(300, 300);
    view.show();
  }
  TreeItem* Root() { return views.state.project.Folders.Root.get(); }
  QRect RectOf(const TreeItem* item) { return view.visualRect(view.itemModel()->IndexOf(item)); }
  void ClickLabel(const TreeItem* item) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RectOf(item).topLeft() + QPoint(24, 4));
  }
  void ClickButton(const TreeItem* item) {
    const QRect rect = RectOf(item);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() - view.indentation() / 2, rect.center().y()));
  }
};

}  // namespace

class FolderTreeViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The model mirrors the scanned folders; each picture number has its picture.
  void showsTheScannedFolders() {
    ShownFolderTree tree;
    QAbstractItemModelTester tester(tree.view.itemModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto* model = tree.view.itemModel();
    const QModelIndex root = model->index(0, 0);
    QCOMPARE(model->rowCount(root), 3);
    QCOMPARE(model->index(1, 0, root).data().toString(), QStringLiteral("harvest"));
    QVERIFY(tree.view.isExpanded(root));
    for (int picture = 0; picture < 4; ++picture) {
      tree.Root()->Picture = picture;
      QVERIFY(!root.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).isNull());
    }
    QCOMPARE(FolderTreeView::DefaultFolderPictures().size(), 4);
  }

  // A click on a folder's label or picture shows it; the shown folder takes
  // picture 0 and the one shown before goes back to 1.
  void clickOnALabelShowsTheFolder() {
    ShownFolderTree tree;
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    TreeItem* harvest = Named(tree.Root(), "harvest");
    QCOMPARE(tree.views.state.project.Folders.Shown, tree.Root());
    tree.ClickLabel(harvest);
    QCOMPARE(tree.views.state.project.Folders.Shown, harvest);
    QCOMPARE(TreeItemModel::ItemAt(tree.view.currentIndex()), harvest);
    QCOMPARE(harvest->Picture, 0);
    QCOMPARE(tree.Root()->Picture, 1);
    // The file list follows, and its file commands wait for a click in it.
    QCOMPARE(tree.views.state.project.CurrentFolder, tree.views.site.Folder() + "harvest/");
    QVERIFY(!tree.views.state.project.Files.Rows.empty());
    QVERIFY(!tree.views.state.project.Files.CommandsArmed);
  }

  // The expand button shows a folder only when it is collapsed and selected
  // already; otherwise it just opens or closes the branch.
  void expandButtonShowsOnlyASelectedCollapsedFolder() {
    ShownFolderTree tree;
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    TreeItem* harvest = Named(tree.Root(), "harvest");
    TreeItem* planting = Named(tree.Root(), "planting");
    tree.ClickButton(harvest);
    QVERIFY(harvest->Expanded);
    QCOMPARE(tree.views.state.project.Folders.Shown, tree.Root());

    tree.ClickLabel(planting);
    QCOMPARE(tree.views.state.project.Folders.Shown, planting);
    tree.view.setCurrentIndex(tree.view.itemModel()->IndexOf(harvest));
    tree.ClickButton(harvest);  // expanded: only collapses
    QVERIFY(!harvest->Expanded);
    QCOMPARE(tree.views.state.project.Folders.Shown, planting);
    tree.ClickButton(harvest);  // collapsed and selected: shown
    QCOMPARE(tree.views.state.project.Folders.Shown, harvest);
  }

  // Enter shows the folder the keyboard moved to; arrows alone show nothing.
  void enterShowsTheSelectedFolder() {
    ShownFolderTree tree;
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    tree.view.setFocus();
    QTest::keyClick(&tree.view, Qt::Key_Down);
    QCOMPARE(tree.views.state.project.Folders.Shown, tree.Root());
    QTest::keyClick(&tree.view, Qt::Key_Return);
    QCOMPARE(tree.views.state.project.Folders.Shown, Named(tree.Root(), "getting-started"));
  }

  // A grab of the sample site's folders with a selected file, for a person to look at.
  void grabOfTheSampleFolders() {
    ShownFolderTree tree;
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    tree.view.expandAll();
    for (std::string& element : tree.views.state.project.ScannedFiles) {
      if (element.find("recipes") != std::string::npos) element[0] = '1';
    }
    tree.ClickLabel(Named(tree.Root(), "planting"));
    veltrix::testing::SaveGrab(&tree.view, QStringLiteral("folder-tree"));
  }
};

QTEST_MAIN(FolderTreeViewTest)
#include "tst_FolderTreeView.moc"
