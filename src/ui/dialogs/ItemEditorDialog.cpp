/*
 * Edits one index item's name, picture and file, keeping the original bytes in name_ and file_.
 * Text the person leaves untouched is given back exactly as read. The folder and page picture
 * lists share one grid cell, and the mode decides which one is visible. The core's Rules decide
 * what "..." replaces and whether OK may close; ShowValues writes their outcome back into the
 * boxes. NameEdited lets EditedName rewrite each typed name.
 */
#include "ui/dialogs/ItemEditorDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "i18n/StringSlots.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/PictureList.h"

namespace veltrix::ui {

namespace {

constexpr int FolderRows = 4;  // folder picture sets: pictures 0, 2, 4, 6
constexpr int PageRows = 34;   // topic pictures 8 to 41

}  // namespace

ItemEditorDialog::ItemEditorDialog(const ItemEditorSetup& setup, const InterfaceStrings& strings,
                                   const QList<QIcon>& pictures, Rules rules, QWidget* parent)
    : QDialog(parent),
      setup_(setup),
      rules_(std::move(rules)),
      nameBox_(new QLineEdit(this)),
      folderList_(new PictureList(pictures, FolderRows, 0, 2, this)),
      pageList_(new PictureList(pictures, PageRows, 8, 1, this)),
      pathBox_(new QLineEdit),
      browse_(new QPushButton(QStringLiteral("..."))),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(ToDisplay(strings[Slot::Cancel]), this)) {
  setObjectName(QStringLiteral("itemEditorDialog"));
  SetDialogFrame(*this, ToDisplay(strings[Slot::EditSelectedItem]));
  nameBox_->setObjectName(QStringLiteral("nameBox"));
  folderList_->setObjectName(QStringLiteral("folderPictureList"));
  pageList_->setObjectName(QStringLiteral("pagePictureList"));
  pathBox_->setObjectName(QStringLiteral("pathBox"));
  browse_->setObjectName(QStringLiteral("browseButton"));
  ok_->setObjectName(QStringLiteral("okButton"));
  cancel_->setObjectName(QStringLiteral("cancelButton"));

  auto* nameLabel = new QLabel(ToDisplay(strings[Slot::EnterNewName]), this);
  auto* imageLabel = new QLabel(ToDisplay(strings[Slot::ImageLabel]), this);
  auto* addressLabel = new QLabel(ToDisplay(strings[Slot::AddressLabel]), this);
  nameLabel->setBuddy(nameBox_);
  addressLabel->setBuddy(pathBox_);

  // The path box and its "..." share one sunken strip.
  auto* strip = new QFrame(this);
  strip->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(1, 1, 1, 1);
  stripLayout->setSpacing(0);
  pathBox_->setFrame(false);
  pathBox_->setMinimumWidth(300);
  browse_->setFixedWidth(24);
  // As an auto-default button, "..." answers Enter while it has focus.
  browse_->setAutoDefault(true);
  stripLayout->addWidget(pathBox_, 1);
  stripLayout->addWidget(browse_);

  nameBox_->setMinimumWidth(241);
  folderList_->setMinimumWidth(73);
  pageList_->setMinimumWidth(73);
  ok_->setMinimumWidth(105);
  cancel_->setMinimumWidth(105);

  auto* layout = new QGridLayout(this);
  layout->addWidget(nameLabel, 0, 0);
  layout->addWidget(imageLabel, 0, 1);
  layout->addWidget(nameBox_, 1, 0);
  layout->addWidget(pageList_, 1, 1);
  // Both lists sit in the same cell; setVisible below leaves only the one for the mode showing.
  layout->addWidget(folderList_, 1, 1);
  layout->addWidget(addressLabel, 2, 0, 1, 2);
  layout->addWidget(strip, 3, 0, 1, 2);
  layout->addWidget(ok_, 4, 0, Qt::AlignLeft);
  layout->addWidget(cancel_, 4, 1, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  const bool folderMode = setup.Mode == ItemEditorMode::Folder;
  imageLabel->setVisible(!folderMode);
  pageList_->setVisible(!folderMode);
  folderList_->setVisible(folderMode);
  // The enable flags come from the setup independently of visibility, so a visible list can still
  // be read-only.
  folderList_->setEnabled(setup.FolderListEnabled);
  pageList_->setEnabled(setup.PageListEnabled);
  addressLabel->setEnabled(setup.FileEnabled);
  strip->setEnabled(setup.FileEnabled);

  ShowValues(setup.Values);
  nameBox_->installEventFilter(this);
  connect(nameBox_, &QLineEdit::textEdited, this, &ItemEditorDialog::NameEdited);
  connect(browse_, &QPushButton::clicked, this, &ItemEditorDialog::Browse);
  connect(ok_, &QPushButton::clicked, this, &ItemEditorDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void ItemEditorDialog::ShowValues(const ItemEditorValues& values) {
  name_ = values.Name;
  nameBox_->setText(ToDisplay(name_));
  file_ = values.File;
  // The shown text is remembered so Values can tell whether the path was edited.
  fileShown_ = PathToQString(file_);
  pathBox_->setText(fileShown_);
  // A row the list does not have (a picture number from a project file)
  // shows no row and is given back unless the person picks one.
  folderRow_ = values.FolderRow;
  pageRow_ = values.PageRow;
  // A row outside the list shows no selection but is kept. For example, FolderRow 9 with 4 rows
  // shows -1, and Values returns 9 unless a row is picked.
  folderList_->setCurrentIndex(
      folderRow_ >= 0 && folderRow_ < folderList_->count() ? static_cast<int>(folderRow_) : -1);
  pageList_->setCurrentIndex(
      pageRow_ >= 0 && pageRow_ < pageList_->count() ? static_cast<int>(pageRow_) : -1);
}

ItemEditorValues ItemEditorDialog::Values() const {
  ItemEditorValues values;
  // The original bytes are passed along with the box text, so FromDisplay can compare against
  // them.
  values.Name = FromDisplay(name_, nameBox_->text());
  // An unedited path returns file_ byte for byte instead of a converted copy.
  values.File = pathBox_->text() == fileShown_ ? file_ : PathFromQString(pathBox_->text());
  // With no selection, the row from ShowValues is returned unchanged.
  values.FolderRow = folderList_->currentIndex() < 0 ? folderRow_ : folderList_->currentIndex();
  values.PageRow = pageList_->currentIndex() < 0 ? pageRow_ : pageList_->currentIndex();
  return values;
}

void ItemEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Select-all after showing lets typing replace the whole name.
  nameBox_->selectAll();
  nameBox_->setFocus(Qt::OtherFocusReason);
}

void ItemEditorDialog::NameEdited(const QString& text) {
  const std::string typed = FromDisplay(name_, text);
  // textEdited fires only for the person's edits, so the setText below does not call this again.
  const std::string kept = EditedName(typed);
  if (kept == typed) return;
  nameBox_->setText(ToDisplay(kept));
  // After a rewrite, the cursor is placed at the end of the text.
  nameBox_->end(false);
}

void ItemEditorDialog::Browse() {
  // The file is passed in as the boxes hold it now. If the rule leaves it unchanged, nothing is
  // rewritten.
  std::string file = Values().File;
  rules_.browse(file);
  if (file == Values().File) return;
  file_ = file;
  fileShown_ = PathToQString(file_);
  pathBox_->setText(fileShown_);
}

void ItemEditorDialog::accept() {
  ItemEditorValues values = Values();
  // confirm may change `values`. ShowValues runs in both branches, so the boxes, and afterwards
  // Values(), show what the rule left.
  if (rules_.confirm(values)) {
    ShowValues(values);
    QDialog::accept();
    return;
  }
  // Refused: the boxes show what the rule put back and the name is edited
  // again.
  ShowValues(values);
  nameBox_->selectAll();
  nameBox_->setFocus(Qt::OtherFocusReason);
}

bool ItemEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the name box does nothing (it does not press OK).
  if (watched == nameBox_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true consumes the key, so Enter cannot press an auto-default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool ItemEditorDialog::focusNextPrevChild(bool next) {
  // Both picture lists are in the ring, and NextInRing skips the one hidden for this mode.
  const std::vector<QWidget*> ring{nameBox_, folderList_, pageList_, pathBox_,
                                   browse_,  ok_,         cancel_};
  QWidget* target = NextInRing(ring, focusWidget(), next);
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // Entering either line edit by Tab selects its whole text.
  if (target == nameBox_ || target == pathBox_) static_cast<QLineEdit*>(target)->selectAll();
  return true;
}

}  // namespace veltrix::ui
