// The address bar: its list, Enter, picking, and the arrows that only show.
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>

#include "app/FolderCommands.h"
#include "gui/views/ViewsFixture.h"
#include "ui/views/AddressBar.h"

using veltrix::views::AddressBar;

namespace {

// Two folders opened, the sample site last, in a bar on screen.
struct ShownAddressBar {
  veltrix::testing::ViewsState views;
  veltrix::testing::TempFolder other;
  std::unique_ptr<AddressBar> bar;

  ShownAddressBar() {
    other.Write("page.html", "<title>x</title>");
    veltrix::OpenFolder(views.state, other.Folder());
    views.OpenSampleSite();
    bar = std::make_unique<AddressBar>(views.state);
    bar->show();
  }
  std::string& Folder() { return views.state.project.ProjectFolder; }
  void Type(const std::string& text) {
    bar->lineEdit()->setText(QString::fromStdString(text));
    QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  }
};

}  // namespace

class AddressBarTest : public QObject {
  Q_OBJECT

 private slots:
  // The bar lists the folders opened, newest first, and shows the first.
  void listsTheOpenedFolders() {
    ShownAddressBar address;
    QCOMPARE(address.bar->count(), 2);
    QCOMPARE(address.bar->itemText(0), QString::fromStdString(address.views.site.Folder()));
    QCOMPARE(address.bar->itemText(1), QString::fromStdString(address.other.Folder()));
    QCOMPARE(address.bar->currentText(), address.bar->itemText(0));
    QCOMPARE(address.bar->accessibleName(), QStringLiteral("Address"));
  }

  // Enter opens the typed folder and puts it on top; a missing one is reported.
  void enterOpensTheTypedFolder() {
    ShownAddressBar address;
    address.Type(address.other.Folder());
    QCOMPARE(address.Folder(), address.other.Folder());
    QCOMPARE(address.bar->count(), 2);
    QCOMPARE(address.bar->itemText(0), QString::fromStdString(address.other.Folder()));

    address.Type(address.other.Folder() + "missing/");
    QCOMPARE(address.views.ui.messages.size(), 1u);
    QCOMPARE(address.views.ui.messages[0].text,
             "Folder \"" + address.other.Folder() + "missing/\" does not exist!");
    QCOMPARE(address.Folder(), address.other.Folder());
  }

  // Up and Down show the neighbouring entry, wrapping, without opening it;
  // an entry picked from the list opens.
  void arrowsShowAndPickingOpens() {
    ShownAddressBar address;
    const QString site = QString::fromStdString(address.views.site.Folder());
    const QString other = QString::fromStdString(address.other.Folder());
    QTest::keyClick(address.bar->lineEdit(), Qt::Key_Down);
    QCOMPARE(address.bar->currentText(), other);
    QTest::keyClick(address.bar->lineEdit(), Qt::Key_Down);
    QCOMPARE(address.bar->currentText(), site);
    QTest::keyClick(address.bar->lineEdit(), Qt::Key_Up);
    QCOMPARE(address.bar->currentText(), other);
    QCOMPARE(address.Folder(), address.views.site.Folder());

    QWheelEvent wheel(QPointF(5, 5), address.bar->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(address.bar.get(), &wheel);
    QCOMPARE(address.Folder(), address.views.site.Folder());

    emit address.bar->activated(1);
    QCOMPARE(address.Folder(), address.other.Folder());
  }

  // A grab of the bar, for a person to look at.
  void grabOfTheBar() {
    ShownAddressBar address;
    address.bar->resize(409, address.bar->sizeHint().height());
    QVERIFY(QTest::qWaitForWindowExposed(address.bar.get()));
    veltrix::testing::SaveGrab(address.bar.get(), QStringLiteral("address-bar"));
  }
};

QTEST_MAIN(AddressBarTest)
#include "tst_AddressBar.moc"
