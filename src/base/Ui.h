#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrix {

enum class MessageIcon { None, Information, Warning, Error };

// The status bar's three panels, left to right: the folder, the selected
// entry's path or the scan's count; a panel for notices; the processing
// indicator's text.
enum class StatusPanel { Path, Notice, Processing };

// What a folder dialog shows: its caption and the folder it starts in.
struct FolderDialogRequest {
  std::string Caption;
  std::string StartFolder;
};

// What an open or save dialog shows. `Filter` pairs a description with its
// masks ("Project files (*.vtx)"); `SuggestedName` is the save dialog's name.
struct FileDialogRequest {
  std::string Caption;
  std::string Filter;
  std::string StartFolder;
  std::string SuggestedName;
  std::string DefaultExtension;  // without the dot; added when the name has none
};

// One row of the "Choose File Types" dialog: a mask ("*.htm") and the type
// name of the first file with that extension.
struct FileTypeRow {
  std::string Mask;
  std::string TypeName;
  bool Checked = true;
};

// How core operations reach the person. The desktop program answers with
// message boxes and widgets, the command line with stderr and --yes, tests
// with a recording fake. Stop flags live in the project state; events run by
// ProcessEvents (Escape, "Stop Indexing") are what set them.
class Ui {
 public:
  virtual ~Ui() = default;

  virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
  // A yes/no question; true for Yes.
  virtual bool AskYesNo(const std::string& text, MessageIcon icon) = 0;
  // An OK/Cancel question; true for OK.
  virtual bool AskOkCancel(const std::string& text, MessageIcon icon) = 0;

  // Status bar panel `panel` shows `text`.
  virtual void SetStatus(StatusPanel panel, const std::string& text) = 0;
  // A remark on a step that went ahead, asking nothing (lines of a file
  // that were skipped): the window shows it in the status bar's notice
  // panel, the command line on stderr.
  virtual void ShowNote(const std::string& text) { SetStatus(StatusPanel::Notice, text); }
  // Progress bar at `position` of `maximum`; a maximum of 0 hides it.
  virtual void SetProgress(std::int64_t position, std::int64_t maximum) = 0;
  virtual void SetWaitCursor(bool on) = 0;
  // Lets pending window events run; the command line does nothing here.
  virtual void ProcessEvents() = 0;

  // The file and folder dialogs. Each returns the chosen path, or an empty
  // text when the person cancels; the defaults cancel (no window to ask in).
  virtual std::string ChooseFolder(const FolderDialogRequest&) { return {}; }
  virtual std::string ChooseOpenFile(const FileDialogRequest&) { return {}; }
  virtual std::string ChooseSaveFile(const FileDialogRequest&) { return {}; }

  // "Choose File Types" over `rows`: the masks of the rows left checked, in
  // row order, or nothing when the person cancels (the default).
  virtual std::optional<std::vector<std::string>> ChooseFileTypes(const std::vector<FileTypeRow>&) {
    return std::nullopt;
  }

  // Shows a written output file in the default browser; false when no
  // browser could be opened, which the caller reports. The command line
  // never opens one, so the default does nothing and has nothing to report.
  virtual bool OpenOutput(const std::string& /*path*/) { return true; }
};

// A Ui that shows nothing and answers every question with `answer`.
class SilentUi : public Ui {
 public:
  explicit SilentUi(bool answer = false) : answer_(answer) {}
  void ShowMessage(const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string&, MessageIcon) override { return answer_; }
  bool AskOkCancel(const std::string&, MessageIcon) override { return answer_; }
  void SetStatus(StatusPanel, const std::string&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
  void SetWaitCursor(bool) override {}
  void ProcessEvents() override {}

 private:
  bool answer_;
};

}  // namespace veltrix
