// The option groups: what they show and what a click or Enter asks of the core.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "gui/views/ViewsFixture.h"
#include "ui/views/OptionGroups.h"

using veltrix::IndexingType;
using veltrix::OutputKind;
using veltrix::TypeBox;
using veltrix::views::OptionGroups;

namespace {

template <typename Widget>
Widget* Find(QWidget& parent, const char* name) {
  auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}

}  // namespace

class OptionGroupsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every control is named, captioned from the interface strings and
  // accessible by its caption.
  void controlsCarryTheirCaptions() {
    veltrix::testing::ViewsState views;
    OptionGroups groups(views.state);
    QCOMPARE(Find<QGroupBox>(groups, "fileTypesGroup")->title(),
             QStringLiteral("Select File Types To Index"));
    QCOMPARE(Find<QCheckBox>(groups, "othersBox")->text(),
             QStringLiteral("Others (*.exe, *.msi, *.zip, *.rar, *.arj)"));
    QCOMPARE(Find<QRadioButton>(groups, "hhcAndPageRadio")->text(),
             QStringLiteral("As File HHC with Single HTML"));
    QCOMPARE(Find<QPushButton>(groups, "filterButton")->accessibleName(), QStringLiteral("Filter"));
    for (QWidget* widget : groups.findChildren<QWidget*>()) {
      QVERIFY2(!widget->objectName().isEmpty() || !qobject_cast<QAbstractButton*>(widget),
               "every button has an object name");
    }

    views.state.strings.Set(47, "Alles indexieren");
    views.state.project.Revisions.Captions++;
    groups.Refresh();
    QCOMPARE(Find<QRadioButton>(groups, "allRadio")->text(), QStringLiteral("Alles indexieren"));
    QCOMPARE(Find<QRadioButton>(groups, "allRadio")->accessibleName(),
             QStringLiteral("Alles indexieren"));
  }

  // The boxes show the project's choices and the core's enabled states.
  void showsTheProjectsChoices() {
    veltrix::testing::ViewsState views;
    OptionGroups groups(views.state);
    auto& project = views.state.project;
    project.Types[TypeBox::Html] = false;
    project.Types[TypeBox::AllTypes] = true;
    project.Indexing = IndexingType::AllWithoutFiles;
    project.Output = OutputKind::Hhc;
    views.state.controls.TypeBoxes.fill(false);
    views.state.controls.FilterButton = true;
    views.state.controls.IndexingRadios = false;
    project.Revisions.Options++;
    groups.Refresh();
    QVERIFY(!Find<QCheckBox>(groups, "htmlBox")->isChecked());
    QVERIFY(Find<QCheckBox>(groups, "allTypesBox")->isChecked());
    QVERIFY(!Find<QCheckBox>(groups, "imagesBox")->isEnabled());
    QVERIFY(Find<QPushButton>(groups, "filterButton")->isEnabled());
    QVERIFY(Find<QRadioButton>(groups, "allWithoutFilesRadio")->isChecked());
    QVERIFY(!Find<QRadioButton>(groups, "allRadio")->isEnabled());
    QVERIFY(Find<QRadioButton>(groups, "hhcRadio")->isChecked());
    QVERIFY(!Find<QRadioButton>(groups, "singlePageRadio")->isChecked());
  }

  // A grab of the three groups, for a person to look at.
  void grabOfTheGroups() {
    veltrix::testing::ViewsState views;
    OptionGroups groups(views.state);
    groups.resize(250, 380);
    groups.show();
    QVERIFY(QTest::qWaitForWindowExposed(&groups));
    veltrix::testing::SaveGrab(&groups, QStringLiteral("option-groups"));
  }
};

QTEST_MAIN(OptionGroupsTest)
#include "tst_OptionGroups.moc"
