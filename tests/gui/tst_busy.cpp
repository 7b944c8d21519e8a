// A long operation lets only the stop commands act; a close waits for it.
#include <QTimer>

#include "gui/WindowFixture.h"

using veltrix::testing::WindowFixture;

namespace {

// A folder big enough that the scan runs pending events many times.
QString MakeBigFolder(const QString& root) {
  const QString folder = root + "big/";
  for (int d = 0; d < 20; ++d) {
    const QString sub = folder + QStringLiteral("part%1/").arg(d);
    QDir().mkpath(sub);
    for (int f = 0; f < 150; ++f) {
      QFile file(sub + QStringLiteral("page%1.html").arg(f));
      file.open(QIODevice::WriteOnly);
    }
  }
  return folder;
}

}  // namespace

class BusyTest : public QObject {
  Q_OBJECT

 private slots:
  // Escape pressed while the folder is scanned ends the scan early.
  void escapeStopsAScan() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    const QString big = MakeBigFolder(fixture.Site());
    window.Dialogs().QueueAnswer({true, big});
    QTimer::singleShot(0, &window, [&window] { QTest::keyClick(&window, Qt::Key_Escape); });
    QVERIFY(fixture.Trigger(fixture.MenuAction("SelectFolder")));
    const auto scanned = fixture.State().project.ScannedFiles.size();
    QVERIFY2(scanned < 3000, qPrintable(QString::number(scanned)));
    QVERIFY(!fixture.State().Busy);
  }

  // While Busy, a command other than the stop commands does nothing, and a
  // key other than Escape reaches no shortcut.
  void otherCommandsWaitWhileBusy() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    auto& state = fixture.State();
    const auto scanned = state.project.ScannedFiles;
    state.Busy = true;
    fixture.MenuAction("ReopenFolder")->setEnabled(true);
    fixture.MenuAction("ReopenFolder")->trigger();
    QTest::keyClick(&window, Qt::Key_F5);
    QCOMPARE(state.project.ScannedFiles, scanned);
    QVERIFY(!state.project.StopRequested);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(state.project.StopRequested);
    state.Busy = false;
  }

  // A close request during a run stops it and closes once it has returned.
  void closeWaitsForTheRun() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    auto& state = fixture.State();
    state.Busy = true;
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(state.project.StopRequested);
    QVERIFY(!QFile::exists(fixture.ProgramFolder() + "index.ini"));
    state.Busy = false;
    window.Run(veltrix::ui::ActionId::StopScan);  // any command's end
    QVERIFY(!window.isVisible());
    QVERIFY(QFile::exists(fixture.ProgramFolder() + "index.ini"));
  }
};

QTEST_MAIN(BusyTest)
#include "tst_busy.moc"
