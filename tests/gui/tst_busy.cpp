// A long operation lets only the stop commands act; a close waits for it.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "gui/WindowFixture.h"
#include "ui/MainToolBar.h"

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

// How the person answers the stop question.
enum class Answer { ReturnKey, ClickOnYes, AccessiblePress };

// Presses `button` as assistive technology does.
void AccessiblePress(QWidget* button) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  QVERIFY(accessible && accessible->actionInterface());
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Clicks `widget` the way the window system delivers a click: to its
// window first, which hands it on.
void ClickThroughWindow(QWidget* widget) {
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(top, widget->rect().center()));
}

}  // namespace

Q_DECLARE_METATYPE(Answer)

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

  // Stop Indexing during a run asks; Yes, by key, click or an accessibility
  // press, ends the run with nothing saved. The stop button and the
  // question box take their input although the window is busy.
  void stopQuestionEndsTheRun_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Return") << Answer::ReturnKey;
    QTest::newRow("click on Yes") << Answer::ClickOnYes;
    QTest::newRow("accessibility press") << Answer::AccessiblePress;
  }
  void stopQuestionEndsTheRun() {
    QFETCH(Answer, answer);
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    auto& state = fixture.State();
    fixture.Find<QAbstractButton>("allRadio")->click();
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    window.Dialogs().SetNeverBlock(false);  // the real question box

    QWidget* stop = window.ToolBar().ButtonAt(18);
    bool stopped = false;
    QString question;
    QElapsedTimer waiting;
    // Acts at each pause of the run: first the stop button, then the box.
    QTimer person;
    person.setInterval(0);
    connect(&person, &QTimer::timeout, [&] {
      if (!state.Busy) return;
      if (!stopped) {
        stopped = true;
        ClickThroughWindow(stop);
        return;
      }
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      if (!waiting.isValid()) {
        waiting.start();
        question = box->text();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        switch (answer) {
          case Answer::ReturnKey:
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            break;
          case Answer::ClickOnYes:
            ClickThroughWindow(yes);
            break;
          case Answer::AccessiblePress:
            AccessiblePress(yes);
            break;
        }
      } else if (waiting.elapsed() > 5000) {
        box->reject();  // the answer never arrived: fail rather than hang
      }
    });
    person.start();
    QVERIFY(fixture.Trigger(fixture.ButtonAction("StartIndexing")));
    person.stop();

    QVERIFY2(question.startsWith("Indexing is not finished."), qPrintable(question));
    QVERIFY2(waiting.isValid() && waiting.elapsed() < 5000, "Yes did not reach the box");
    QVERIFY(!QFile::exists(fixture.Site() + "toc.html"));
    QVERIFY(!state.Busy);
    QVERIFY(fixture.ButtonAction("StartIndexing")->isEnabled());
    QVERIFY(!fixture.ButtonAction("StopIndexing")->isEnabled());
  }

  // During a run the window runs its event loop and moves its progress bar
  // at most every pump interval, but always at a command's first pump, and
  // the bar shows where the command stopped once it ends. Outside a run
  // every pump runs the loop.
  void pumpsDuringARun() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    auto& state = fixture.State();
    auto* bar = fixture.Find<QProgressBar>("progressBar");
    int posted = 0;
    const auto post = [&] { QTimer::singleShot(0, &window, [&] { ++posted; }); };
    window.Run(veltrix::ui::ActionId::StopScan);  // a command's end

    state.Busy = true;
    state.ui->SetProgress(0, 100);
    QVERIFY(bar->isVisible());
    state.ui->SetProgress(40, 100);
    post();
    state.ui->ProcessEvents();
    QCOMPARE(posted, 1);
    QCOMPARE(bar->value(), 40);
    state.ui->SetProgress(60, 100);
    post();
    state.ui->ProcessEvents();  // within the interval: nothing runs yet
    QCOMPARE(posted, 1);
    QCOMPARE(bar->value(), 40);
    QElapsedTimer interval;  // the run works on, without an event loop
    interval.start();
    while (interval.elapsed() <= veltrix::ui::QtUi::PumpIntervalMs) {
    }
    state.ui->ProcessEvents();
    QCOMPARE(posted, 2);
    QCOMPARE(bar->value(), 60);
    state.ui->SetProgress(80, 100);
    state.Busy = false;
    window.Run(veltrix::ui::ActionId::StopScan);
    QCOMPARE(bar->value(), 80);

    post();
    state.ui->ProcessEvents();
    post();
    state.ui->ProcessEvents();
    QCOMPARE(posted, 4);
    state.ui->SetProgress(0, 0);
    QVERIFY(!bar->isVisible());
  }

  // Any box shown during a run takes its keys.
  void aBoxDuringARunTakesItsKeys() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    auto& state = fixture.State();
    window.Dialogs().SetNeverBlock(false);
    state.Busy = true;
    bool answered = false;
    QTimer::singleShot(0, &window, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      if (box->isVisible()) box->reject();  // Return did not reach it
    });
    answered = state.ui->AskOkCancel("Go on?", veltrix::MessageIcon::Warning);
    state.Busy = false;
    QVERIFY(answered);
  }
};

QTEST_MAIN(BusyTest)
#include "tst_busy.moc"
