// The Options dialog's pictures: the background Image "..." with its file
// filter, and the index pictures setting kept for the plain HHC output,
// whose page shows the pictures as always on.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>

#include "gui/WindowFixture.h"

using veltrix::testing::WindowFixture;

namespace {

template <class T>
T* In(QDialog& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) qWarning("no %s in %s", name, qPrintable(dialog.objectName()));
  return widget;
}

bool RunOptions(WindowFixture& fixture, const std::function<void(QDialog&)>& drive) {
  fixture.Window().Dialogs().dialogDriver = drive;
  const bool ran = fixture.Trigger(fixture.MenuAction("Options"));
  fixture.Window().Dialogs().dialogDriver = nullptr;
  return ran;
}

}  // namespace

class OptionsImagesTest : public QObject {
  Q_OBJECT

 private slots:
  // "..." asks for a picture file with its own filter; a picked file's full
  // path fills the Image box, a cancelled dialog leaves the box, and OK
  // stores the path.
  void imageBrowseOffersPictureFiles() {
    WindowFixture fixture;
    auto& window = fixture.Start();
    const QString picture = fixture.Site() + "garden.png";
    QString afterPick, afterCancel;
    QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
      In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(1);
      window.Dialogs().ClearModals();
      window.Dialogs().QueueAnswer({true, picture});
      In<QAbstractButton>(dialog, "imageBrowse")->click();
      afterPick = In<QLineEdit>(dialog, "imageBox")->text();
      window.Dialogs().QueueAnswer({false, {}});
      In<QAbstractButton>(dialog, "imageBrowse")->click();
      afterCancel = In<QLineEdit>(dialog, "imageBox")->text();
      In<QAbstractButton>(dialog, "okButton")->click();
    }));
    const auto& modals = window.Dialogs().Modals();
    QVERIFY(modals.size() >= 2);
    QCOMPARE(modals[0].kind, veltrix::ui::ModalRequest::Kind::OpenFile);
    QCOMPARE(modals[0].filter, QStringLiteral("*.gif;*.jpg;*.png;*.bmp|*.gif;*.jpg;*.png;*.bmp"));
    QCOMPARE(afterPick, picture);
    QCOMPARE(afterCancel, picture);
    QCOMPARE(QString::fromStdString(fixture.State().settings.BgImage), picture);
  }

  // With the plain HHC output the page shows pictures on (the HHC always
  // has them) but OK keeps the setting the other outputs use.
  void useImageKeptForThePlainHhc() {
    for (const bool stored : {false, true}) {
      WindowFixture fixture;
      fixture.Start();
      auto& state = fixture.State();
      state.settings.UseImage = stored;
      fixture.Find<QAbstractButton>("hhcRadio")->click();
      QCOMPARE(state.project.Output, veltrix::OutputKind::Hhc);
      bool shown = false;
      QVERIFY(RunOptions(fixture, [&](QDialog& dialog) {
        In<QTabWidget>(dialog, "optionsPages")->setCurrentIndex(1);
        shown = In<QCheckBox>(dialog, "addImagesBox")->isChecked();
        In<QAbstractButton>(dialog, "okButton")->click();
      }));
      QVERIFY(shown);
      QCOMPARE(state.settings.UseImage, stored);
    }
  }
};

QTEST_MAIN(OptionsImagesTest)
#include "tst_optionsimages.moc"
