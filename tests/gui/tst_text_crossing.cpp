// Titles cross into widgets one way: the index tree and the item editor show
// the same text for the same bytes, and an edit that leaves the text as shown
// gives the bytes back unchanged, whether they were UTF-8 or Windows-1252.
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "gui/WindowFixture.h"
#include "project/index/IndexSelection.h"
#include "ui/views/IndexTreeView.h"

using veltrix::testing::WindowFixture;

class TextCrossingTest : public QObject {
  Q_OBJECT

 private slots:
  void titlesRoundTripThroughTheTreeAndTheEditor() {
    const struct {
      const char* name;
      std::string bytes;
      QString shown;
    } cases[] = {
        {"Windows-1252", "Caf\xE9 \x93quoted\x94 \x80", QString::fromUtf8("Café “quoted” €")},
        {"UTF-8", "Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC",
         QString::fromUtf8("Café “quoted” €")},
    };
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    auto& state = fixture.State();
    fixture.Find<QAbstractButton>("allRadio")->click();
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    veltrix::TreeItem* topic = state.project.Index.Root->Children.front()->Children.front().get();
    veltrix::UpdateSelection(state.project, state.settings, state.strings, *state.ui, topic);
    auto* tree = fixture.Find<veltrix::views::IndexTreeView>("indexTree");
    QVERIFY(tree);

    for (const auto& c : cases) {
      topic->Text = c.bytes;
      ++state.project.Revisions.IndexTree;
      fixture.Window().Refresh();
      QCOMPARE(tree->itemModel()->IndexOf(topic).data().toString(), c.shown);

      QString inEditor;
      fixture.Window().Dialogs().dialogDriver = [&](QDialog& dialog) {
        inEditor = dialog.findChild<QLineEdit*>(QStringLiteral("nameBox"))->text();
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
      };
      QVERIFY(fixture.Trigger(fixture.MenuAction("EditItem")));
      QCOMPARE(inEditor, c.shown);
      // The edit may rebuild the tree; the selection follows the topic.
      topic = state.project.Index.Selected;
      QVERIFY(topic);
      QVERIFY2(topic->Text == c.bytes, c.name);
    }
  }
};

QTEST_MAIN(TextCrossingTest)
#include "tst_text_crossing.moc"
