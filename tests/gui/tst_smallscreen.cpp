// At a scale factor of 2 a 1280 x 900 screen offers 640 x 450: the window
// and its minimum size fit in it.
#include <QApplication>
#include <QScreen>

#include "gui/WindowFixture.h"

using veltrix::testing::WindowFixture;

class SmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void windowFitsTheScreen() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available.size(), QSize(640, 450));
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    QVERIFY(window.minimumWidth() <= available.width());
    QVERIFY(window.minimumHeight() <= available.height());
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
  }
};

int main(int argc, char** argv) {
  if (!veltrix::testing::UseOffscreenScreen(1280, 900, 2)) return 1;
  QApplication app(argc, argv);
  SmallScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
