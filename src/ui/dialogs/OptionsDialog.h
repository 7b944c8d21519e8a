#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/OptionsDialogModel.h"
#include "i18n/InterfaceStrings.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace veltrix::ui {

class ColourSwatch;
class LinkPreview;

// "Options": three pages over an OptionsDialogModel. Every click and key
// goes to the core's rules (app/OptionsDialogModel.h) and the widgets are
// drawn again from the model; the window applies the model after "OK".
class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // What the dialog asks of the window.
  struct Hooks {
    // "Clear": empties the address bar list at once.
    std::function<void()> clearAddressBar;
    // "..." of the Image box: a picture file's full path, empty to keep the box.
    std::function<std::string()> chooseImage;
    // "..." of a colour field: the colour dialog opened on `initial` (the
    // last pick); nothing when cancelled.
    std::function<std::optional<Rgb>(Rgb initial)> chooseColour;
    // F1 and "?": help topic 1, 2 or 3; empty when there is no help.
    std::function<void(int topic)> showHelp;
  };

  // `pictures` is the index tree's picture strip; `imagesFolder` holds the
  // navigation buttons for the preview.
  OptionsDialog(OptionsDialogModel model, const InterfaceStrings& strings,
                const QList<QIcon>& pictures, const QString& imagesFolder, Hooks hooks,
                QWidget* parent = nullptr);

  // The model as the controls leave it; after "OK" with the colour boxes
  // confirmed.
  const OptionsDialogModel& Model() const { return model_; }
  Hooks& DialogHooks() { return hooks_; }
  QWidget* ControlWidget(OptionControl control) const;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QWidget* BuildGeneralPage(const InterfaceStrings& strings);
  QWidget* BuildAppearancePage(const InterfaceStrings& strings, const QList<QIcon>& pictures);
  QWidget* BuildProcessingPage(const InterfaceStrings& strings, const QString& imagesFolder);
  QWidget* BuildColourRow(ColourField field, const QString& caption, QWidget* parent);
  void Bind(OptionControl control, QWidget* widget, const char* objectName);
  void Connect();

  // Draws every control from the model.
  void Render();
  // Runs a change of the model from a widget, then draws again.
  void Change(const std::function<void()>& change);
  void ShowPage(OptionsPage page);
  void PickColour(ColourField field);
  std::optional<OptionControl> StopOf(const QWidget* widget) const;

  OptionsDialogModel model_;
  Hooks hooks_;
  bool rendering_ = false;
  bool helpPending_ = false;  // the caption's "?" was pressed; its help is on the way
  std::array<QWidget*, OptionControlCount> widgets_{};

  QTabWidget* tabs_ = nullptr;
  QLineEdit* indexFile_ = nullptr;
  QLineEdit* framesetFile_ = nullptr;
  QLineEdit* hhcFile_ = nullptr;
  std::array<QRadioButton*, 3> titles_{};
  QComboBox* language_ = nullptr;
  QComboBox* encoding_ = nullptr;
  QCheckBox* closeProgram_ = nullptr;
  QCheckBox* autoBrowse_ = nullptr;
  QCheckBox* shellIntegration_ = nullptr;
  std::array<QRadioButton*, 3> priority_{};  // High, Normal, Low

  QComboBox* fontFace_ = nullptr;
  QComboBox* headingSize_ = nullptr;
  QComboBox* textSize_ = nullptr;
  std::array<QLineEdit*, ColourFieldCount> colourBoxes_{};
  std::array<ColourSwatch*, ColourFieldCount> swatches_{};
  QCheckBox* underline_ = nullptr;
  QLineEdit* image_ = nullptr;
  QComboBox* frameWidth_ = nullptr;
  QCheckBox* clickToOpen_ = nullptr;
  QCheckBox* addImages_ = nullptr;
  QComboBox* folderPictures_ = nullptr;
  QComboBox* topicPictures_ = nullptr;

  QCheckBox* top_ = nullptr;
  std::array<QRadioButton*, 3> topPosition_{};
  QCheckBox* bottom_ = nullptr;
  std::array<QRadioButton*, 3> bottomPosition_{};
  QLineEdit* previous_ = nullptr;
  QLineEdit* contents_ = nullptr;
  QLineEdit* next_ = nullptr;
  QCheckBox* graph_ = nullptr;
  QComboBox* colourList_ = nullptr;
  LinkPreview* preview_ = nullptr;
  QCheckBox* removeIFrames_ = nullptr;
  QCheckBox* externalLinks_ = nullptr;

  QPushButton* ok_ = nullptr;
  QPushButton* byDefault_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace veltrix::ui
