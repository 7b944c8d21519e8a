// The window as assistive technology sees and drives it: the option groups
// pressed through their accessibility interfaces, their enabled states in
// each phase, and names that stay while the controls' contents change.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include "gui/WindowFixture.h"
#include "ui/MainStatusBar.h"

using veltrix::testing::WindowFixture;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return object == nullptr ? nullptr : QAccessible::queryAccessibleInterface(object);
}

// Runs the first action the control offers (Toggle for a check box or a
// radio button, Press for a push button), as a screen reader's "activate".
bool Activate(WindowFixture& fixture, const char* name) {
  QAccessibleInterface* control = Accessible(fixture.Find<QWidget>(name));
  if (control == nullptr || control->actionInterface() == nullptr) return false;
  const QStringList actions = control->actionInterface()->actionNames();
  if (actions.isEmpty()) return false;
  control->actionInterface()->doAction(actions.front());
  return true;
}

bool Disabled(WindowFixture& fixture, const char* name) {
  QAccessibleInterface* control = Accessible(fixture.Find<QWidget>(name));
  return control != nullptr && control->state().disabled;
}

bool Checked(WindowFixture& fixture, const char* name) {
  QAccessibleInterface* control = Accessible(fixture.Find<QWidget>(name));
  return control != nullptr && control->state().checked;
}

QString Text(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* control = Accessible(object);
  return control == nullptr ? QStringLiteral("<none>") : control->text(kind);
}

constexpr const char* kOptionControls[] = {"htmlBox",          "imagesBox",
                                           "mediaBox",         "textBox",
                                           "othersBox",        "allTypesBox",
                                           "filterButton",     "onlySelectedRadio",
                                           "allInFolderRadio", "allWithoutFilesRadio",
                                           "allRadio",         "singlePageRadio",
                                           "framesetRadio",    "hhcRadio",
                                           "hhcAndPageRadio"};

// In the index phase every option control reports itself disabled and an
// accessibility press changes nothing in the project.
void ExpectOptionGroupsInactive(WindowFixture& fixture) {
  auto& project = fixture.State().project;
  const auto output = project.Output;
  const auto types = project.Types.Checked;
  for (const char* name : kOptionControls) QVERIFY2(Disabled(fixture, name), name);
  for (const char* name : {"framesetRadio", "imagesBox", "allTypesBox"}) Activate(fixture, name);
  QCoreApplication::processEvents();
  QCOMPARE(project.Output, output);
  QCOMPARE(project.Types.Checked, types);
  QVERIFY(!Checked(fixture, "framesetRadio") && !Checked(fixture, "imagesBox"));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // A press through the accessibility interface does what a click does:
  // the core follows, and the controls show what the core decided.
  void pressesReachTheCore() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    auto& project = fixture.State().project;

    QVERIFY(Activate(fixture, "allRadio"));
    QCOMPARE(project.Indexing, veltrix::IndexingType::All);
    QVERIFY(fixture.MenuAction("CreateIndexingProject")->isEnabled());  // pages ticked

    QVERIFY(Activate(fixture, "imagesBox"));
    QVERIFY(project.Types[veltrix::TypeBox::Images]);
    QVERIFY(project.TypeFilter.find("*.gif;") != std::string::npos);

    // An HHC output keeps HTML alone: the Images box clears and greys.
    QVERIFY(Activate(fixture, "hhcRadio"));
    QCOMPARE(project.Output, veltrix::OutputKind::Hhc);
    QVERIFY(!project.Types[veltrix::TypeBox::Images]);
    QVERIFY(!Checked(fixture, "imagesBox") && Disabled(fixture, "imagesBox"));
    QVERIFY(Checked(fixture, "htmlBox") && !Disabled(fixture, "htmlBox"));

    // A press on the radio button that is on changes nothing.
    QVERIFY(Activate(fixture, "hhcRadio"));
    QCOMPARE(project.Output, veltrix::OutputKind::Hhc);
    QVERIFY(Checked(fixture, "hhcRadio"));
  }

  // Create Indexing Project greys the option groups at once; opening a
  // folder brings them back; a loaded project greys them too.
  void optionGroupsFollowThePhase() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    QVERIFY(Activate(fixture, "allRadio"));
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    ExpectOptionGroupsInactive(fixture);
    if (QTest::currentTestFailed()) return;

    const QString project = fixture.Site() + "garden.vtx";
    fixture.Window().Dialogs().QueueAnswer({true, project});
    QVERIFY(fixture.Trigger(fixture.MenuAction("SaveProject")));

    fixture.Window().Dialogs().QueueAnswer({true, fixture.Site()});
    QVERIFY(fixture.Trigger(fixture.MenuAction("SelectFolder")));
    for (const char* name : kOptionControls) {
      if (std::string_view(name) != "filterButton") QVERIFY2(!Disabled(fixture, name), name);
    }

    fixture.Window().Dialogs().QueueAnswer({true, project});
    QVERIFY(fixture.Trigger(fixture.MenuAction("LoadProject")));
    QVERIFY(fixture.State().project.IndexExists);
    ExpectOptionGroupsInactive(fixture);
  }

  // Names come from the captions and stay while the contents change; what
  // changes is the value or the description.
  void namesStayWhileContentsChange() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    auto* address = fixture.Find<QComboBox>("addressBar");
    auto* panel = fixture.Find<QWidget>("statusPanel0");
    const QString tree = Text(fixture.Find<QWidget>("folderTree"), QAccessible::Name);
    const QString list = Text(fixture.Find<QWidget>("fileList"), QAccessible::Name);
    QCOMPARE(tree, QStringLiteral("Choose Folder"));
    QCOMPARE(list, QStringLiteral("Select Files"));
    QCOMPARE(Text(fixture.Find<QWidget>("indexTree"), QAccessible::Name),
             QStringLiteral("Customize Items"));
    QCOMPARE(Text(fixture.Find<QWidget>("progressBar"), QAccessible::Name),
             QStringLiteral("Progress"));
    QCOMPARE(Text(fixture.Find<QWidget>("statusPanel2"), QAccessible::Name),
             QStringLiteral("Processing"));

    window.Dialogs().QueueAnswer({true, fixture.Site()});
    QVERIFY(fixture.Trigger(fixture.MenuAction("SelectFolder")));
    QCOMPARE(Text(address, QAccessible::Name), QStringLiteral("Address"));
    QCOMPARE(Text(address, QAccessible::Value), address->currentText());
    QVERIFY(address->currentText().startsWith(fixture.Site().chopped(1)));
    QCOMPARE(Text(address->lineEdit(), QAccessible::Name), QStringLiteral("Address"));
    QCOMPARE(Text(fixture.Find<QWidget>("folderTree"), QAccessible::Name), tree);
    QCOMPARE(Text(fixture.Find<QWidget>("fileList"), QAccessible::Name), list);
    QCOMPARE(Text(panel, QAccessible::Name), QStringLiteral("Status"));
    QCOMPARE(Text(panel, QAccessible::Description), window.StatusBar().PanelText(0).trimmed());
    QVERIFY(Text(panel, QAccessible::Description).startsWith("Opened Folder: "));
  }

  // While a run writes, the progress bar is there for assistive technology,
  // with its position as its value.
  void progressShowsDuringARun() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    QVERIFY(Activate(fixture, "allRadio"));
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    auto* bar = fixture.Find<QWidget>("progressBar");
    bool seenShown = false;
    QString value;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, [&] {
      if (!fixture.State().Busy || seenShown) return;
      QAccessibleInterface* progress = Accessible(bar);
      seenShown = !progress->state().invisible && bar->isVisible();
      value = progress->text(QAccessible::Value);
    });
    watch.start();
    QVERIFY(fixture.Trigger(fixture.ButtonAction("StartIndexing")));
    watch.stop();
    QVERIFY(seenShown);
    QVERIFY(!value.isEmpty());
    QVERIFY(!bar->isVisible() || !fixture.State().Busy);
    Q_UNUSED(window);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
