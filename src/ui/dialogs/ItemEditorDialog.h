#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <functional>
#include <string>

#include "i18n/InterfaceStrings.h"
#include "project/index/ItemEditor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltrix::ui {

class PictureList;

// "Edit Selected Item": the name, the picture and, for a page, the file of
// one index item, laid out for the mode the core prepared. The core's rules
// decide what "..." and "OK" do; the dialog shows their outcome.
class ItemEditorDialog : public QDialog {
  Q_OBJECT

 public:
  struct Rules {
    // "...": may replace the file (the core's BrowseItemFile).
    std::function<void(std::string& file)> browse;
    // "OK": whether the dialog may close; may put values back (the core's
    // ConfirmItemEditor).
    std::function<bool(ItemEditorValues& values)> confirm;
  };

  ItemEditorDialog(const ItemEditorSetup& setup, const InterfaceStrings& strings,
                   const QList<QIcon>& pictures, Rules rules, QWidget* parent = nullptr);

  // What the boxes hold now; after OK, what the dialog closed with.
  ItemEditorValues Values() const;

  QLineEdit* NameBox() const { return nameBox_; }
  QLineEdit* PathBox() const { return pathBox_; }
  PictureList* FolderList() const { return folderList_; }
  PictureList* PageList() const { return pageList_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void ShowValues(const ItemEditorValues& values);
  void NameEdited(const QString& text);
  void Browse();

  const ItemEditorSetup setup_;
  Rules rules_;
  QLineEdit* nameBox_;
  PictureList* folderList_;
  PictureList* pageList_;
  QLineEdit* pathBox_;
  QPushButton* browse_;
  QPushButton* ok_;
  QPushButton* cancel_;
  // The bytes behind the boxes: a name or path shown as read is given back
  // unchanged, whatever its encoding.
  std::string name_;
  std::string file_;
  QString fileShown_;
  std::int64_t folderRow_ = 0;
  std::int64_t pageRow_ = 0;
};

}  // namespace veltrix::ui
