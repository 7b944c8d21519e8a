// The window's size and arrangement: the file list shows both its columns,
// and a stored size never makes the window outgrow its screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include "gui/WindowFixture.h"

using veltrix::testing::WindowFixture;

namespace {

void WriteIni(const QString& folder, const QByteArray& lines) {
  QDir().mkpath(folder);
  QFile ini(folder + "index.ini");
  QVERIFY(ini.open(QIODevice::WriteOnly));
  ini.write("[Parameters for Veltrix]\r\n" + lines);
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The file list is wide enough for its columns, at the default size and
  // the minimum one: the names and the widest type name are shown whole,
  // with no sideways scrolling. By default the index tree has its designed
  // share of the width.
  void fileListShowsBothColumns() {
    WindowFixture fixture;
    auto& window = fixture.Start(fixture.Site());
    auto* list = fixture.Find<QTreeView>("fileList");
    QVERIFY(list->model()->rowCount() > 0);
    QVERIFY(fixture.Find<QWidget>("indexTree")->width() >= 250);
    for (const QSize size : {window.size(), window.minimumSize()}) {
      window.resize(size);
      QCoreApplication::processEvents();
      const int typeWidth = list->header()->sectionSize(1);
      const int typeNeeds = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(1);
      QVERIFY2(typeWidth >= typeNeeds,
               qPrintable(QStringLiteral("%1 < %2").arg(typeWidth).arg(typeNeeds)));
      QVERIFY(list->header()->sectionSize(0) >= 164);
      QVERIFY(!list->horizontalScrollBar()->isVisible());
    }
  }

  // A stored height of ten million (or any size past the screen) gives a
  // window within the screen, which paints.
  void storedSizeIsBoundByTheScreen() {
    WindowFixture fixture;
    WriteIni(fixture.ProgramFolder(),
             "Top=0\r\nLeft=0\r\nWidth=100000\r\nHeight=10000000\r\nShowTips=0\r\n");
    auto& window = fixture.Start();
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(window.height() <= available.height(), qPrintable(QString::number(window.height())));
    QVERIFY(window.width() <= available.width());
    QVERIFY(window.height() >= window.minimumHeight());
    QVERIFY(!window.grab().isNull());
  }
};

// A common screen of 1280 x 900 pixels.
int main(int argc, char** argv) {
  if (!veltrix::testing::UseOffscreenScreen(1280, 900, 1)) return 1;
  QApplication app(argc, argv);
  LayoutTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_layout.moc"
