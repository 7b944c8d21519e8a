// The option groups: what they show and what a click or Enter asks of the core.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

#include "gui/views/ViewsFixture.h"
#include "project/Classification.h"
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

// Clicks a check box or radio button on its indicator, which its label's
// stretch can move away from the widget's middle.
void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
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

  // A click on a box or a radio button reaches the core's rule for it; the
  // boxes then show what the rule decided.
  void clicksApplyTheGroupsRules() {
    veltrix::testing::ViewsState views;
    views.OpenSampleSite();
    OptionGroups groups(views.state);
    groups.show();
    QVERIFY(QTest::qWaitForWindowExposed(&groups));
    int changes = 0;
    QObject::connect(&groups, &OptionGroups::coreChanged, [&changes] { ++changes; });

    Click(Find<QCheckBox>(groups, "imagesBox"));
    QCOMPARE(views.state.project.TypeFilter,
             std::string(veltrix::TypeBoxMasks(TypeBox::Html)) +
                 std::string(veltrix::TypeBoxMasks(TypeBox::Images)));
    Click(Find<QCheckBox>(groups, "allTypesBox"));
    QCOMPARE(views.state.project.TypeFilter, std::string("*.*"));
    QVERIFY(!Find<QCheckBox>(groups, "htmlBox")->isChecked());
    QVERIFY(Find<QPushButton>(groups, "filterButton")->isEnabled());

    Click(Find<QRadioButton>(groups, "hhcRadio"));
    QCOMPARE(views.state.project.Output, OutputKind::Hhc);
    QVERIFY(Find<QCheckBox>(groups, "htmlBox")->isChecked());
    QVERIFY(!Find<QCheckBox>(groups, "allTypesBox")->isChecked());
    QVERIFY(!Find<QCheckBox>(groups, "imagesBox")->isEnabled());

    Click(Find<QRadioButton>(groups, "allRadio"));
    QCOMPARE(views.state.project.Indexing, IndexingType::All);
    QVERIFY(std::all_of(views.state.project.ScannedFiles.begin(),
                        views.state.project.ScannedFiles.end(),
                        [](const std::string& e) { return e[0] != '0'; }));
    QCOMPARE(changes, 4);
  }

  // Enter flips a check box and chooses a radio button that is off; on the
  // radio button that is on it does nothing.
  void enterActsAsTheRulesSay() {
    veltrix::testing::ViewsState views;
    OptionGroups groups(views.state);
    auto& project = views.state.project;
    int changes = 0;
    QObject::connect(&groups, &OptionGroups::coreChanged, [&changes] { ++changes; });

    QTest::keyClick(Find<QRadioButton>(groups, "onlySelectedRadio"), Qt::Key_Return);
    QCOMPARE(changes, 0);
    QTest::keyClick(Find<QRadioButton>(groups, "framesetRadio"), Qt::Key_Enter);
    QCOMPARE(project.Output, OutputKind::Frameset);
    QVERIFY(Find<QRadioButton>(groups, "framesetRadio")->isChecked());
    QTest::keyClick(Find<QCheckBox>(groups, "textBox"), Qt::Key_Return);
    QVERIFY(project.Types[TypeBox::Text]);
    QVERIFY(Find<QCheckBox>(groups, "textBox")->isChecked());
    QCOMPARE(changes, 2);
  }

  // The Filter button without scanned files says so.
  void filterWithoutAFolderIsReported() {
    veltrix::testing::ViewsState views;
    views.state.controls.FilterButton = true;
    OptionGroups groups(views.state);
    QTest::keyClick(Find<QPushButton>(groups, "filterButton"), Qt::Key_Return);
    QCOMPARE(views.ui.messages.size(), 1u);
    QCOMPARE(views.ui.messages[0].text, std::string("Folder is not selected"));
    QCOMPARE(views.ui.messages[0].icon, veltrix::MessageIcon::Error);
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
