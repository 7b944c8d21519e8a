// The small dialogs as the window opens them: the item editor, the file-type
// chooser, the Tip of the Day and the About box, driven through their widgets.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "gui/WindowFixture.h"
#include "project/index/IndexSelection.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/LinkLabel.h"
#include "ui/dialogs/TipDialog.h"

using veltrix::testing::WindowFixture;

namespace {

template <class T>
T* In(QDialog& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) qWarning("no %s in %s", name, qPrintable(dialog.objectName()));
  return widget;
}

// An index of the sample site, the first topic of the first folder selected.
veltrix::TreeItem* CreateIndexAndSelectTopic(WindowFixture& fixture) {
  auto& state = fixture.State();
  fixture.Find<QAbstractButton>("allRadio")->click();
  if (!fixture.Trigger(fixture.MenuAction("CreateIndexingProject"))) return nullptr;
  veltrix::TreeItem* folder = state.project.Index.Root->Children.front().get();
  veltrix::TreeItem* topic = folder->Children.front().get();
  veltrix::UpdateSelection(state.project, state.settings, state.strings, *state.ui, topic);
  fixture.Window().Refresh();
  return topic;
}

// The texts of the first folder's items, as the index tree shows them.
QStringList FirstFolderTexts(const veltrix::AppState& state) {
  QStringList texts;
  for (const auto& child : state.project.Index.Root->Children.front()->Children) {
    texts << QString::fromStdString(child->Text);
  }
  return texts;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Typing a name: a final "<" goes at once; OK renames the entry, one undo
  // step gives the old title back.
  void itemEditorRenamesATopic() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    veltrix::TreeItem* topic = CreateIndexAndSelectTopic(fixture);
    QVERIFY(topic);
    const std::string before = topic->Text;
    QString shownName;
    bool pathEnabled = false;
    fixture.Window().Dialogs().dialogDriver = [&](QDialog& dialog) {
      auto* name = In<QLineEdit>(dialog, "nameBox");
      shownName = name->text();
      pathEnabled = In<QLineEdit>(dialog, "pathBox")->isEnabled();
      QCOMPARE(name->selectedText(), name->text());
      name->clear();
      QTest::keyClicks(name, "Sowing<");
      QCOMPARE(name->text(), QStringLiteral("Sowing"));
      name->setCursorPosition(3);
      QTest::keyClicks(name, "<");
      QCOMPARE(name->text(), QStringLiteral("Sow<ing"));
      name->setText(QStringLiteral("Sowing"));
      In<QPushButton>(dialog, "okButton")->click();
    };
    QVERIFY(fixture.Trigger(fixture.MenuAction("EditItem")));
    QCOMPARE(shownName, QString::fromStdString(before));
    QVERIFY(pathEnabled);
    QVERIFY(FirstFolderTexts(fixture.State()).contains(QStringLiteral("Sowing")));
    QVERIFY(fixture.Trigger(fixture.MenuAction("Undo")));
    QVERIFY(!FirstFolderTexts(fixture.State()).contains(QStringLiteral("Sowing")));
    QVERIFY(FirstFolderTexts(fixture.State()).contains(QString::fromStdString(before)));
  }

  // A sibling's name asks first: OK there puts the old name back and keeps
  // the editor open; Cancel closes it and keeps the duplicate.
  void itemEditorAsksAboutASiblingsName() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    veltrix::TreeItem* topic = CreateIndexAndSelectTopic(fixture);
    QVERIFY(topic && topic->Parent->Children.size() > 1);
    const QString sibling = QString::fromStdString(topic->Parent->Children[1]->Text);
    const std::string original = topic->Text;
    QString afterFirstOk;
    bool stayedOpen = false;
    auto& ui = fixture.Window().Dialogs();
    ui.dialogDriver = [&](QDialog& dialog) {
      auto* name = In<QLineEdit>(dialog, "nameBox");
      name->setText(sibling);
      ui.QueueAnswer({true, {}});  // the question: OK, enter another name
      In<QPushButton>(dialog, "okButton")->click();
      afterFirstOk = name->text();
      stayedOpen = dialog.isVisible();
      name->setText(sibling);
      ui.QueueAnswer({false, {}});  // the question: Cancel, keep the duplicate
      In<QPushButton>(dialog, "okButton")->click();
    };
    QVERIFY(fixture.Trigger(fixture.MenuAction("EditItem")));
    QCOMPARE(afterFirstOk, QString::fromStdString(original));
    QVERIFY(stayedOpen);
    QCOMPARE(FirstFolderTexts(fixture.State()).count(sibling), 2);
  }

  // The root opens in folder mode: no file, its picture set fixed; Cancel
  // changes nothing.
  void itemEditorForTheRoot() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    QVERIFY(CreateIndexAndSelectTopic(fixture));
    auto& state = fixture.State();
    veltrix::UpdateSelection(state.project, state.settings, state.strings, *state.ui,
                             state.project.Index.Root.get());
    fixture.Window().Refresh();
    const auto titles = state.project.Entries.EntryTitles;
    fixture.Window().Dialogs().dialogDriver = [&](QDialog& dialog) {
      QVERIFY(!In<QLineEdit>(dialog, "pathBox")->isEnabled());
      QVERIFY(!In<QPushButton>(dialog, "browseButton")->isEnabled());
      QVERIFY(!In<QComboBox>(dialog, "pagePictureList")->isVisible());
      QVERIFY(In<QComboBox>(dialog, "folderPictureList")->isVisible());
      QVERIFY(!In<QComboBox>(dialog, "folderPictureList")->isEnabled());
      In<QLineEdit>(dialog, "nameBox")->setText(QStringLiteral("Never"));
      In<QPushButton>(dialog, "cancelButton")->click();
    };
    QVERIFY(fixture.Trigger(fixture.MenuAction("EditItem")));
    QCOMPARE(state.project.Entries.EntryTitles, titles);
    QVERIFY(!state.ModalDialogOpen);
  }

  // The Filter button: OK and the close box apply the rows left checked,
  // Cancel keeps the filter.
  void fileTypesChooser() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    auto& project = fixture.State().project;
    auto* allTypes = fixture.Find<QAbstractButton>("allTypesBox");
    QVERIFY(allTypes);
    allTypes->click();
    auto* filter = fixture.Find<QPushButton>("filterButton");
    QVERIFY(filter && filter->isEnabled());
    auto& ui = fixture.Window().Dialogs();

    QStringList masks;
    ui.dialogDriver = [&](QDialog& dialog) {
      auto* list = In<QTreeWidget>(dialog, "typeList");
      for (int row = 0; row < list->topLevelItemCount(); ++row) {
        masks << list->topLevelItem(row)->text(0);
        QCOMPARE(list->topLevelItem(row)->checkState(0), Qt::Checked);
      }
      QCOMPARE(dialog.focusWidget(), In<QWidget>(dialog, "cancelButton"));
      In<QPushButton>(dialog, "clearAllButton")->click();
      list->topLevelItem(0)->setCheckState(0, Qt::Checked);
      In<QPushButton>(dialog, "okButton")->click();
    };
    filter->click();
    QVERIFY(masks.contains(QStringLiteral("*.html")));
    QCOMPARE(QString::fromStdString(project.TypeFilter), masks.front() + ";");

    ui.dialogDriver = [&](QDialog& dialog) {
      In<QPushButton>(dialog, "clearAllButton")->click();
      In<QPushButton>(dialog, "cancelButton")->click();
    };
    filter->click();
    QCOMPARE(QString::fromStdString(project.TypeFilter), masks.front() + ";");

    ui.dialogDriver = [&](QDialog& dialog) {
      In<QPushButton>(dialog, "clearAllButton")->click();
      In<QPushButton>(dialog, "selectAllButton")->click();
      dialog.close();  // the caption's close box
    };
    filter->click();
    QCOMPARE(QString::fromStdString(project.TypeFilter), masks.join(";") + ";");
  }

  // Tips come in number order whatever the file's order; the last one
  // shown and the check box outlast the dialog.
  void tipOfTheDay() {
    WindowFixture fixture;
    WriteFile(fixture.ProgramFolder() + "tips.tps",
              "000=Did you know?\r\n003=Third\r\n001=One&&&Two\r\n002=Second\r\n");
    int shown = 0;
    QStringList tips;
    fixture.Start();  // start-up shows the first tip: ShowTips is on
    QVERIFY(fixture.MenuAction("ShowNextTip")->isEnabled());
    auto& state = fixture.State();
    QCOMPARE(state.settings.Tip, 1);
    fixture.Window().Dialogs().dialogDriver = [&](QDialog& dialog) {
      ++shown;
      QCOMPARE(In<QLabel>(dialog, "tipHeading")->text(), QStringLiteral(" Did you know?"));
      tips << In<QLabel>(dialog, "tipText")->text();
      In<QPushButton>(dialog, "nextTipButton")->click();
      tips << In<QLabel>(dialog, "tipText")->text();
      In<QPushButton>(dialog, "nextTipButton")->click();
      tips << In<QLabel>(dialog, "tipText")->text();
      In<QCheckBox>(dialog, "showTipsCheck")->setChecked(false);
      In<QPushButton>(dialog, "closeButton")->click();
    };
    QVERIFY(fixture.Trigger(fixture.MenuAction("ShowNextTip")));
    QCOMPARE(shown, 1);
    QCOMPARE(tips, (QStringList{"Second", "Third", "One\nTwo"}));
    QCOMPARE(state.settings.Tip, 1);
    QVERIFY(!state.settings.ShowTips);
  }

  // Without a tips file the heading says so, Next Tip does nothing and the
  // window's Show Next Tip stays disabled.
  void tipOfTheDayWithoutTipsFile() {
    WindowFixture fixture;
    fixture.Start();
    QVERIFY(!fixture.MenuAction("ShowNextTip")->isEnabled());
    const auto& modals = fixture.Window().Dialogs().Modals();
    QVERIFY(std::any_of(modals.begin(), modals.end(), [](const veltrix::ui::ModalRequest& modal) {
      return modal.text == QStringLiteral("tipDialog");
    }));
    veltrix::ui::TipDialog dialog(
        veltrix::ReadTipsFile((fixture.ProgramFolder() + "tips.tps").toStdString()),
        fixture.State().strings, 0, true);
    QCOMPARE(dialog.Heading()->text(), QStringLiteral(" File 'tips.tps' not found!"));
    dialog.ShowNextTip();
    QVERIFY(dialog.TipText()->text().isEmpty());
    QCOMPARE(dialog.Tip(), 0);
  }

  // The About box shows the build's version, the one veltrix-cli --version
  // prints.
  void aboutVersion() {
    veltrix::ui::AboutDialog dialog(veltrix::ui::AboutContents{});
    const QString expected = QStringLiteral("Version " VELTRIX_PROJECT_VERSION);
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    QVERIFY2(texts.contains(expected), qPrintable(texts.join(QStringLiteral(" | "))));
  }

  // The translator line follows what the language file names.
  void aboutTranslatorLine() {
    struct Case {
      QString name, mail;
      bool label, link, plain;
      QString linkText;
    };
    const Case cases[] = {
        {{}, {}, false, false, false, {}},
        {"Anna", "anna@example.org", true, true, false, "Anna"},
        {{}, "anna@example.org", true, true, false, "anna@example.org"},
        {"Anna", {}, true, false, true, {}},
    };
    for (const Case& c : cases) {
      QStringList mailed;
      veltrix::ui::AboutContents contents;
      contents.language = QStringLiteral("Deutsch");
      contents.translatorName = c.name;
      contents.translatorMail = c.mail;
      contents.sendMail = [&](const QString& address) { mailed << address; };
      veltrix::ui::AboutDialog dialog(contents);
      dialog.show();
      QCOMPARE(dialog.TranslatorLabel()->isVisible(), c.label);
      QCOMPARE(dialog.TranslatorLink()->isVisible(), c.link);
      QCOMPARE(dialog.TranslatorName()->isVisible(), c.plain);
      QVERIFY(!dialog.SupportLink()->isVisible());  // no support address in this build
      if (c.link) {
        QCOMPARE(dialog.TranslatorLink()->text(), c.linkText);
        QTest::mouseClick(dialog.TranslatorLink(), Qt::LeftButton);
        QCOMPARE(mailed, QStringList{c.mail});
      }
      QCOMPARE(dialog.TranslatorLabel()->text(), QStringLiteral("Deutsch Translation by:"));
    }
  }

  // Help Topics opens our help pages beside the program; without them it
  // names the missing help file.
  void helpTopics() {
    WindowFixture fixture;
    fixture.Start();
    auto& ui = fixture.Window().Dialogs();
    ui.ClearModals();
    QVERIFY(fixture.Trigger(fixture.MenuAction("HelpTopics")));
    QVERIFY(fixture.openedUrls.isEmpty());
    QCOMPARE(ui.Modals().size(), std::size_t{1});
    QCOMPARE(ui.Modals().front().text,
             QStringLiteral("File with filename \"index.chm\" not found!"));

    QVERIFY(QDir().mkpath(fixture.ProgramFolder() + "help"));
    WriteFile(fixture.ProgramFolder() + "help/index.html", "<html></html>");
    QVERIFY(fixture.Trigger(fixture.MenuAction("HelpTopics")));
    QCOMPARE(fixture.openedUrls, QStringList{fixture.ProgramFolder() + "help/index.html"});
  }

  // The link-clearing tool: Start only for an existing folder; a run
  // removes the blocks a generation added; Escape does not close it, Exit
  // does.
  void clearLinksTool() {
    WindowFixture fixture;
    fixture.Start(fixture.Site());
    auto& state = fixture.State();
    const QString page = fixture.Site() + "about.html";
    const QByteArray original = ReadAll(page);
    state.settings.AddLinksTop = true;
    state.settings.AddLinksBottom = true;
    fixture.Find<QAbstractButton>("allRadio")->click();
    QVERIFY(fixture.Trigger(fixture.MenuAction("CreateIndexingProject")));
    fixture.Window().Dialogs().QueueAnswer({true, {}});
    QVERIFY(fixture.Trigger(fixture.MenuAction("StartIndexing")));
    QVERIFY(ReadAll(page).contains("<!--addtop-->"));
    QVERIFY(ReadAll(page).contains("<!--addbottom-->"));

    bool closedByEscape = true;
    fixture.Window().Dialogs().dialogDriver = [&](QDialog& dialog) {
      auto* folder = In<QComboBox>(dialog, "folderBox");
      auto* start = In<QPushButton>(dialog, "startButton");
      QVERIFY(folder->currentText().isEmpty());
      QVERIFY(!start->isEnabled() && !In<QPushButton>(dialog, "stopButton")->isEnabled());
      folder->setEditText(fixture.Site() + "no-such-folder");
      QVERIFY(!start->isEnabled());
      folder->setEditText(fixture.Site());
      QVERIFY(start->isEnabled());
      start->click();
      QVERIFY(start->isEnabled() && In<QPushButton>(dialog, "exitButton")->isEnabled());
      QVERIFY(!In<QPushButton>(dialog, "stopButton")->isEnabled());
      QTest::keyClick(&dialog, Qt::Key_Escape);
      closedByEscape = !dialog.isVisible();
      In<QPushButton>(dialog, "exitButton")->click();
    };
    QVERIFY(fixture.Trigger(fixture.MenuAction("ClearLinks")));
    QVERIFY(!closedByEscape);
    QCOMPARE(ReadAll(page), original);
  }

  // The window's About opens the dialog; its home page link goes where the
  // Help menu's item goes.
  void aboutFromTheWindow() {
    WindowFixture fixture;
    fixture.Start();
    bool opened = false;
    fixture.Window().Dialogs().dialogDriver = [&](QDialog& dialog) {
      opened = dialog.objectName() == QStringLiteral("aboutDialog");
      QCOMPARE(dialog.focusWidget(), In<QWidget>(dialog, "okButton"));
      In<QPushButton>(dialog, "okButton")->click();
    };
    QVERIFY(fixture.Trigger(fixture.MenuAction("About")));
    QVERIFY(opened);
  }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
