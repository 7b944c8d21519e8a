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
#include "ui/dialogs/OptionsPageWidget.h"

class QKeyEvent;
class QPushButton;
class QTabWidget;

namespace veltrix::ui {

// "Options": three pages over one OptionsDialogModel. Every click and key
// goes to the core's rules (app/OptionsDialogModel.h) and the pages are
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
  OptionsPageContext PageContext();
  QPushButton* Button(OptionControl control, const QString& caption);
  // Draws every control from the model.
  void Render();
  // Runs a change of the model from a widget, then draws again.
  void Change(const std::function<void()>& change);
  void ShowPage(OptionsPage page);
  void PickColour(ColourField field);
  std::optional<OptionControl> StopOf(const QWidget* widget) const;
  bool HandleKey(QObject* watched, const QKeyEvent& key);

  // The model as the dialog opened: a text box the person leaves as it was
  // shown gives its bytes back unchanged.
  const OptionsDialogModel opened_;
  OptionsDialogModel model_;
  Hooks hooks_;
  bool rendering_ = false;
  bool helpPending_ = false;  // the caption's "?" was pressed; its help is on the way
  OptionWidgets widgets_{};

  QTabWidget* tabs_ = nullptr;
  std::array<OptionsPageWidget*, OptionsPageCount> pages_{};
};

}  // namespace veltrix::ui
