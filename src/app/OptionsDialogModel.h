#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ColourFields.h"
#include "i18n/LanguageState.h"
#include "project/Project.h"
#include "settings/SettingChoices.h"
#include "settings/Settings.h"

// The Options dialog without pixels: what each control shows, which controls
// are usable, the rules that run on each click, the Tab ring and the pages.
// The window draws the model and turns every click and key into one of these
// calls; ApplyOptions (app/ApplyOptions.h) stores it on "OK".
namespace veltrix {

enum class OptionsPage { General, Appearance, Processing };
inline constexpr int OptionsPageCount = 3;

// Every control, group and label whose enabled state the rules set, and
// every stop of the Tab ring.
// clang-format off
enum class OptionControl {
  // General
  IndexFileBox, FramesetFileBox, HhcFileBox, ChmBox,
  ItemsTitlesGroup, UseFileNames, UseTitles, UseHeadings, CleanTitlesBox,
  LanguageList, EncodingList,
  ExcludeBox, FolderPagesBox,
  ClearButton, CloseProgramBox, AutoBrowseBox, ShellIntegrationBox,
  PriorityHigh, PriorityNormal, PriorityLow,
  // Appearance
  IndexFileTextGroup, FontFaceList, HeadingSizeList, TextSizeList,
  TextColorBrowse, TextColorBox, InactiveBrowse, InactiveBox,
  ActiveBrowse, ActiveBox, VisitBrowse, VisitBox, UnderlineBox,
  BackgroundGroup, BackgroundBrowse, BackgroundBox, ImageBrowse,
  FramesetGroup, FrameWidthList,
  AdvancedGroup, ClickToOpenBox, AddImagesBox, IndexStyleList,
  ChooseImagesGroup, FolderPicturesLabel, FolderPictureList, TopicPicturesLabel, TopicPictureList,
  // Processing
  TopBox, TopLeft, TopCenter, TopRight,
  BottomBox, BottomLeft, BottomCenter, BottomRight,
  LinkTextGroup, PreviousBox, ContentsBox, NextBox,
  LinkGraphicsGroup, GraphBox, SelectColourLabel, PreviewLabel, ColourList,
  RemoveIFramesBox, ExternalLinksBox, SyncWritesBox,
  // Under the pages
  OkButton, ByDefaultButton, CancelButton,
  Count
};
// clang-format on
inline constexpr std::size_t OptionControlCount = static_cast<std::size_t>(OptionControl::Count);

// The page a control lies on; nothing for the three buttons, which belong
// to every page.
std::optional<OptionsPage> PageOf(OptionControl control);

// The group box a control lies in, when the rules can disable that group.
std::optional<OptionControl> GroupOf(OptionControl control);

// The fixed Tab ring: stop 1 to 59.
inline constexpr int TabStopCount = 59;
OptionControl TabStop(int stop);

enum class LinkPosition { Left, Center, Right };

struct OptionsDialogModel {
  OptionsPage Page = OptionsPage::General;
  std::array<bool, OptionControlCount> Enabled;  // a control's own state; see IsUsable

  // General
  std::string IndexFileName;
  std::string FramesetFileName;
  std::string HhcFileName;
  bool Chm = false;  // usable with an HHC output only
  std::optional<TitleSource> Titles = TitleSource::FileName;
  bool CleanTitles = false;
  std::vector<std::string> LanguageRows;  // row 0 "English (internal)", then LanguageNames
  std::int64_t LanguageRow = 0;
  std::string EncodingText;  // the box's text: a row's, or what was typed
  bool CloseProgram = false;
  bool AutoBrowse = false;
  bool ShellIntegration = false;
  bool ShellIntegrationAtOpening = false;
  PriorityChoice Priority = PriorityChoice::Normal;
  std::string Exclude;  // as index.ini keeps it: patterns separated by ";"
  bool FolderPages = false;

  // Appearance. A row outside its list (from index.ini) shows no row and is
  // given back, with its text, unless the person picks one.
  std::int64_t FontRow = 0;
  std::int64_t HeadingSizeRow = 0;
  std::int64_t TextSizeRow = 0;
  std::array<std::string, ColourFieldCount> ColourTexts;  // the hex boxes
  ColourMemory Colours;  // the program-wide memory, copied in; the window keeps it afterwards
  bool LinkUnder = false;
  std::string BgImage;
  std::int64_t FrameWidthRow = 0;
  bool UseDropList = false;
  bool UseImage = false;
  std::int64_t FolderPictureRow = 0;
  std::int64_t TopicPictureRow = 0;
  std::int64_t IndexStyleRow = 0;  // IndexStyleRows: 0 classic, 1 modern

  // Processing
  bool Top = false;
  bool Bottom = false;
  std::optional<LinkPosition> TopPosition;
  std::optional<LinkPosition> BottomPosition;
  std::string Previous;
  std::string Contents;
  std::string Next;
  bool Graph = false;
  std::int64_t ColourRow = 0;  // Picture
  bool DeleteIFrame = false;
  bool Correct = false;
  bool SyncWrites = true;

  OutputKind Output = OutputKind::SinglePage;  // the main window's, at opening
  Rgb PickedColour;  // the colour dialog's last pick in this dialog; black at first

  OptionsDialogModel() { Enabled.fill(true); }

  std::string& ColourText(ColourField field) {
    return ColourTexts[static_cast<std::size_t>(field)];
  }
  const std::string& ColourText(ColourField field) const {
    return ColourTexts[static_cast<std::size_t>(field)];
  }
};

// Whether the person can reach `control`: it is enabled and so is its group.
bool IsUsable(const OptionsDialogModel& model, OptionControl control);

// Builds and fills the dialog as it opens: every list from its setting, the
// language row at Language's position in LanguageFiles (row 0 without one),
// the first encoding row containing Encoding (row 0 without one), the
// colour boxes through the colour text check (a value that fails it is shown
// as it stands and leaves the swatch as it was), the shell-integration box
// from `shellIntegrated`, the navigation check boxes disabled as the output
// kind and the type boxes ask, the page-specific groups disabled for the
// output kind, the Items Titles group disabled while an index exists, the
// priority from Priority, the HHC box from HhcFileName, page OpenPanel. The
// additions beyond the classic outputs (CHM, clean titles, exclude patterns,
// folder pages, index page style, synced writes) show their settings; the
// CHM box is usable with an HHC output only.
OptionsDialogModel FillOptionsDialog(const Settings& settings, const LanguageState& languages,
                                     const Project& project, bool shellIntegrated,
                                     const ColourMemory& colours);

// What happens as the filled dialog becomes visible: the picture lists
// follow "Add Images to Index File" for the single page and the frameset,
// each field's LastValidColour becomes its box text, and the navigation
// controls are enabled by the showing rules.
void ShowOptionsDialog(OptionsDialogModel& model);

// FillOptionsDialog then ShowOptionsDialog.
OptionsDialogModel PrepareOptionsDialog(const Settings& settings, const LanguageState& languages,
                                        const Project& project, bool shellIntegrated,
                                        const ColourMemory& colours);

// A hex box's text changed (typing, pasting): the box takes `text` as the
// colour text check leaves it.
ColourCheck TypeColourText(OptionsDialogModel& model, ColourField field, std::string text);

// The colour dialog picked `colour` for `field`: the swatch shows it and the
// box gets its "#RRGGBB" text, which passes the colour text check.
void PickColour(OptionsDialogModel& model, ColourField field, Rgb colour);

// Clicks (or Enter) on the check boxes with rules, leaving them `checked`.
// Top and Bottom: their three position radios follow them; the link text
// and the whole graphics section are usable while either is checked.
void ClickTop(OptionsDialogModel& model, bool checked);
void ClickBottom(OptionsDialogModel& model, bool checked);
// "Add Graphical Links": the colour list and its two labels follow it.
void ClickGraph(OptionsDialogModel& model, bool checked);
// "Add Images to Index File": the picture lists, their labels and group follow it.
void ClickAddImages(OptionsDialogModel& model, bool checked);

// "By Default": the controls (not Settings) take the defaults; the language,
// the file names, the link texts, the Image box, the colour list row, the
// shell-integration box and the exclude patterns (typed, like the names) stay.
void RestoreDefaults(OptionsDialogModel& model);

// "OK": each field's LastValidColour goes back into its box, so a colour
// typed only in part is dropped.
void ConfirmOptions(OptionsDialogModel& model);

// Shows `page` and returns the control that takes the focus: the Index File
// box, the Font Face list or the Top check box. The help topic is then
// HelpTopic(page).
OptionControl ShowOptionsPage(OptionsDialogModel& model, OptionsPage page);
inline int HelpTopic(OptionsPage page) { return static_cast<int>(page) + 1; }

// Ctrl+Tab (forward) and Ctrl+Shift+Tab: the next or previous page, wrapping.
OptionsPage AdjacentPage(OptionsPage page, bool forward);

// Tab (forward) and Shift+Tab from `current`: the next usable stop on the
// page shown (the three buttons are on every page), wrapping around. From no
// stop, Tab starts at stop 1 and Shift+Tab at stop 53. Nothing when no stop
// is usable.
std::optional<OptionControl> NextTabStop(const OptionsDialogModel& model,
                                         std::optional<OptionControl> current, bool forward);

}  // namespace veltrix
