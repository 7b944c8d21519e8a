// The Qt shell services: type names, icons, renaming and the trash.
#include <QFile>
#include <QtTest>
#include <filesystem>

#include "support/TempFolder.h"
#include "ui/views/QtShellServices.h"

using veltrix::views::QtShellServices;

class QtShellServicesTest : public QObject {
  Q_OBJECT

 private slots:
  // Type and icon names come from the MIME database, by content or by name.
  void namesTypesByTheMimeDatabase() {
    veltrix::testing::TempFolder folder;
    const std::string page = folder.Write("page.html", "<html><body></body></html>").string();
    QtShellServices shell;
    QCOMPARE(QString::fromStdString(shell.IconName(page)), QStringLiteral("text-html"));
    QVERIFY(!shell.TypeName(page).empty());
    QVERIFY(shell.TypeName(page) != shell.TypeName(folder.Write("notes.txt", "x").string()));
    QVERIFY(!QtShellServices::Icon(shell.IconName(page), page).isNull());
    QVERIFY(!QtShellServices::Icon("no-such-icon-name", page).isNull());
  }

  // Renaming never replaces a file that is there already.
  void renameKeepsAnExistingTarget() {
    veltrix::testing::TempFolder folder;
    const std::string a = folder.Write("a.html", "A").string();
    const std::string b = folder.Write("b.html", "B").string();
    QtShellServices shell;
    QVERIFY(!shell.RenameFile(a, b));
    QVERIFY(std::filesystem::exists(a));
    const std::string c = folder.Folder() + "c.html";
    QVERIFY(shell.RenameFile(a, c));
    QVERIFY(!std::filesystem::exists(a));
    QVERIFY(std::filesystem::exists(c));
  }

  // The trash takes the file (it can be restored from there); a missing file
  // reports failure, and so does opening one.
  void trashTakesTheFile() {
    veltrix::testing::TempFolder home;
    // A private home, so the test never fills the person's own trash.
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.Folder() + "data"));
    const std::string file = home.Write("gone.html", "bye").string();
    QtShellServices shell;
    QVERIFY(shell.MoveToTrash(file));
    QVERIFY(!std::filesystem::exists(file));
    QVERIFY(!shell.MoveToTrash(file));
    QVERIFY(!shell.OpenWithDefaultProgram(file));
    // Neither a relative name nor an unknown scheme reaches the desktop.
    QVERIFY(!shell.OpenWithDefaultProgram("gone.html"));
    QVERIFY(!shell.OpenWithDefaultProgram("javascript:alert(1)"));
  }
};

QTEST_MAIN(QtShellServicesTest)
#include "tst_QtShellServices.moc"
