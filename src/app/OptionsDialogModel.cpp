/*
 * Models the Options dialog as plain data. FillOptionsDialog copies Settings, the languages, the
 * project's output and type boxes and the colour memory into an OptionsDialogModel and disables
 * controls by output kind; ShowOptionsDialog then applies the rules that depend on the filled
 * values; PrepareOptionsDialog runs the two in that order. While the dialog is open, the Click,
 * Type, Pick and RestoreDefaults calls change values and the Enabled array together, and
 * ConfirmOptions puts each field's last valid colour back into its box on OK. Reachability
 * combines a control's own flag with its group's flag, and Tab and page navigation walk the fixed
 * TabRing within the page shown.
 */
#include "app/OptionsDialogModel.h"

#include <algorithm>

namespace veltrix {
namespace {

using C = OptionControl;

// clang-format off
constexpr std::array<C, TabStopCount> TabRing{
    // General
    C::IndexFileBox, C::FramesetFileBox, C::HhcFileBox, C::ChmBox,
    C::UseFileNames, C::UseTitles, C::UseHeadings, C::CleanTitlesBox,
    C::LanguageList, C::EncodingList, C::ExcludeBox, C::FolderPagesBox,
    C::ClearButton, C::CloseProgramBox, C::AutoBrowseBox, C::ShellIntegrationBox,
    C::PriorityHigh, C::PriorityNormal, C::PriorityLow,
    // Appearance
    C::FontFaceList, C::HeadingSizeList, C::TextSizeList,
    C::TextColorBrowse, C::TextColorBox, C::InactiveBrowse, C::InactiveBox,
    C::ActiveBrowse, C::ActiveBox, C::VisitBrowse, C::VisitBox, C::UnderlineBox,
    C::BackgroundBrowse, C::BackgroundBox, C::ImageBrowse, C::FrameWidthList,
    C::ClickToOpenBox, C::AddImagesBox, C::IndexStyleList, C::FolderPictureList,
    C::TopicPictureList,
    // Processing
    C::TopBox, C::TopLeft, C::TopCenter, C::TopRight,
    C::BottomBox, C::BottomLeft, C::BottomCenter, C::BottomRight,
    C::PreviousBox, C::ContentsBox, C::NextBox, C::GraphBox, C::ColourList,
    C::RemoveIFramesBox, C::ExternalLinksBox, C::SyncWritesBox,
    // Under the pages
    C::OkButton, C::ByDefaultButton, C::CancelButton};
// clang-format on

// The defaults "By Default" puts into the colour boxes, in field order.
constexpr std::array<const char*, ColourFieldCount> DefaultColours{"#000000", "#0000FF", "#FF0000",
                                                                   "#000080", "#FFFFFF"};

// The row that RestoreDefaults gives the size, frame width and picture lists.
constexpr std::int64_t DefaultListRow = 2;

void SetEnabled(OptionsDialogModel& model, std::initializer_list<C> controls, bool enabled) {
  // Enabled is indexed by the control's enum value, so it holds one flag per OptionControl, groups
  // and labels included.
  for (const C control : controls) model.Enabled[static_cast<std::size_t>(control)] = enabled;
}

bool Enabled(const OptionsDialogModel& model, C control) {
  return model.Enabled[static_cast<std::size_t>(control)];
}

void SetTopRadios(OptionsDialogModel& model, bool enabled) {
  SetEnabled(model, {C::TopLeft, C::TopCenter, C::TopRight}, enabled);
}
void SetBottomRadios(OptionsDialogModel& model, bool enabled) {
  SetEnabled(model, {C::BottomLeft, C::BottomCenter, C::BottomRight}, enabled);
}
void SetColourChoice(OptionsDialogModel& model, bool enabled) {
  SetEnabled(model, {C::ColourList, C::SelectColourLabel, C::PreviewLabel}, enabled);
}
// The link text group and the whole graphics section.
void SetLinkSections(OptionsDialogModel& model, bool enabled) {
  SetEnabled(model, {C::LinkTextGroup, C::LinkGraphicsGroup, C::GraphBox}, enabled);
  // Colour choice goes with the sections, so enabling them here also enables the colour list
  // whatever Graph holds.
  SetColourChoice(model, enabled);
}
void SetPictureLists(OptionsDialogModel& model, bool enabled) {
  SetEnabled(model,
             {C::ChooseImagesGroup, C::FolderPicturesLabel, C::FolderPictureList,
              C::TopicPicturesLabel, C::TopicPictureList},
             enabled);
}

// The last of the radios whose setting is on, as the filled radios read.
template <class T>
std::optional<T> ChosenRadio(std::initializer_list<std::pair<bool, T>> radios) {
  std::optional<T> chosen;
  for (const auto& [on, value] : radios) {
    // A later radio that is on overrides an earlier one: with Left and Right both on, Right is
    // chosen. With none on, nothing is chosen.
    if (on) chosen = value;
  }
  return chosen;
}

std::int64_t LanguageRowOf(const std::string& language, const LanguageState& languages) {
  const auto& files = languages.LanguageFiles;
  const auto found = std::find(files.begin(), files.end(), language);
  // A language missing from LanguageFiles maps to row 0.
  return found == files.end() ? 0 : found - files.begin();
}

}  // namespace

std::optional<OptionsPage> PageOf(OptionControl control) {
  // These ranges rely on the enum order: each group and label declared between two boundaries gets
  // that page, and the three buttons and Count, which come after SyncWritesBox, get no page.
  if (control <= C::PriorityLow) return OptionsPage::General;
  if (control <= C::TopicPictureList) return OptionsPage::Appearance;
  if (control <= C::SyncWritesBox) return OptionsPage::Processing;
  return std::nullopt;
}

std::optional<OptionControl> GroupOf(OptionControl control) {
  switch (control) {
    case C::UseFileNames:
    case C::UseTitles:
    case C::UseHeadings:
    case C::CleanTitlesBox:
      return C::ItemsTitlesGroup;
    case C::FontFaceList:
    case C::HeadingSizeList:
    case C::TextSizeList:
    case C::TextColorBrowse:
    case C::TextColorBox:
    case C::InactiveBrowse:
    case C::InactiveBox:
    case C::ActiveBrowse:
    case C::ActiveBox:
    case C::VisitBrowse:
    case C::VisitBox:
    case C::UnderlineBox:
      return C::IndexFileTextGroup;
    case C::BackgroundBrowse:
    case C::BackgroundBox:
    case C::ImageBrowse:
      return C::BackgroundGroup;
    case C::FrameWidthList:
      return C::FramesetGroup;
    case C::ClickToOpenBox:
    case C::AddImagesBox:
    case C::IndexStyleList:
      return C::AdvancedGroup;
    case C::FolderPicturesLabel:
    case C::FolderPictureList:
    case C::TopicPicturesLabel:
    case C::TopicPictureList:
      return C::ChooseImagesGroup;
    case C::PreviousBox:
    case C::ContentsBox:
    case C::NextBox:
      return C::LinkTextGroup;
    case C::GraphBox:
    case C::SelectColourLabel:
    case C::PreviewLabel:
    case C::ColourList:
      return C::LinkGraphicsGroup;
    // This also covers the groups themselves, and any control inside a group that the rules never
    // disable.
    default:
      return std::nullopt;
  }
}

// Stops are 1-based; at() throws std::out_of_range for a stop outside 1 to TabStopCount.
OptionControl TabStop(int stop) { return TabRing.at(static_cast<std::size_t>(stop - 1)); }

bool IsUsable(const OptionsDialogModel& model, OptionControl control) {
  const std::optional<OptionControl> group = GroupOf(control);
  // For example, the ColourList is unusable while LinkGraphicsGroup is disabled, even if its own
  // flag is set.
  return Enabled(model, control) && (!group || Enabled(model, *group));
}

OptionsDialogModel FillOptionsDialog(const Settings& settings, const LanguageState& languages,
                                     const Project& project, bool shellIntegrated,
                                     const ColourMemory& colours) {
  OptionsDialogModel model;
  model.Output = project.Output;
  model.Colours = colours;

  model.LanguageRows = languages.LanguageNames;
  if (model.LanguageRows.empty()) model.LanguageRows.emplace_back(EnglishInternal);
  // Row 0 is always the built-in English, replacing the first language name if there is one.
  model.LanguageRows.front() = std::string(EnglishInternal);
  model.LanguageRow = LanguageRowOf(settings.Language, languages);
  // LanguageRow comes from LanguageFiles but indexes LanguageRows, so a row past the end falls
  // back to 0.
  if (model.LanguageRow >= static_cast<std::int64_t>(model.LanguageRows.size())) {
    model.LanguageRow = 0;
  }

  model.HeadingSizeRow = settings.HeadingFontSize;
  model.TextSizeRow = settings.TextSize;
  model.FontRow = settings.FontName;
  model.FrameWidthRow = settings.FrameWidth;
  const std::array<const std::string*, ColourFieldCount> colourSettings{
      &settings.TextColor, &settings.Inactive, &settings.Active, &settings.Visit,
      &settings.Background};
  for (std::size_t field = 0; field < ColourFieldCount; ++field) {
    // A value that fails the check is shown as it stands (and stored back by
    // "OK"), instead of being replaced by a colour remembered from before.
    std::string text = *colourSettings[field];
    // CheckColourText may rewrite `text` and updates this field's colour memory; on Reverted, the
    // setting's own text is restored.
    if (CheckColourText(model.Colours[field], text) == ColourCheck::Reverted) {
      text = *colourSettings[field];
    }
    model.ColourTexts[field] = text;
  }
  model.FolderPictureRow = settings.ImageFolders;
  model.TopicPictureRow = settings.ImageTopics;

  model.EncodingText = EncodingRows()[EncodingRowOf(settings.Encoding)];
  model.ShellIntegration = model.ShellIntegrationAtOpening = shellIntegrated;
  model.UseDropList = settings.UseDropList;
  model.UseImage = settings.UseImage;
  model.LinkUnder = settings.LinkUnder;

  // Page outputs with any type other than HTML lose the Top box; other outputs lose both Top and
  // Bottom. ShowOptionsDialog disables Bottom too whenever Top is disabled.
  if (IsPageKind(project.Output)) {
    const TypeBoxes& types = project.Types;
    const bool otherTypes = types[TypeBox::Images] || types[TypeBox::Media] ||
                            types[TypeBox::Text] || types[TypeBox::Others] ||
                            types[TypeBox::AllTypes];
    if (otherTypes) SetEnabled(model, {C::TopBox}, false);
  } else {
    SetEnabled(model, {C::TopBox, C::BottomBox}, false);
  }
  model.Top = settings.AddLinksTop;
  model.Bottom = settings.AddLinksBottom;

  model.TopPosition = ChosenRadio<LinkPosition>({{settings.AddLinksLeftTop, LinkPosition::Left},
                                                 {settings.AddLinksCenterTop, LinkPosition::Center},
                                                 {settings.AddLinksRightTop, LinkPosition::Right}});
  model.BottomPosition = ChosenRadio<LinkPosition>({{settings.AddLinksLeft, LinkPosition::Left},
                                                    {settings.AddLinksCenter, LinkPosition::Center},
                                                    {settings.AddLinksRight, LinkPosition::Right}});
  model.AutoBrowse = settings.AutoBrowse;
  model.CloseProgram = settings.CloseProgram;
  model.DeleteIFrame = settings.DeleteIFrame;
  model.Correct = settings.Correct;
  model.Graph = settings.AddGraphicalLinks;
  model.ColourRow = settings.Picture;

  model.IndexFileName = settings.IndexFileName;
  model.FramesetFileName = settings.FramesetFileName;
  model.HhcFileName = settings.HhcFileName;
  model.Previous = settings.Previous;
  model.Contents = settings.Contents;
  model.Next = settings.Next;
  model.Titles = TitleSourceOf(settings);
  model.Chm = settings.Chm;
  model.CleanTitles = settings.CleanTitles;
  model.Exclude = settings.Exclude;
  model.FolderPages = settings.FolderPages;
  model.IndexStyleRow = settings.IndexStyle == IndexPageStyle::Modern ? 1 : 0;
  model.SyncWrites = settings.SyncWrites;
  // A CHM is compiled from an HHC: the box waits for an HHC output.
  if (!IsHhcKind(project.Output)) SetEnabled(model, {C::ChmBox}, false);

  if (project.Output == OutputKind::Hhc) {
    SetEnabled(model,
               {C::IndexFileTextGroup, C::BackgroundGroup, C::AdvancedGroup, C::FramesetGroup},
               false);
    // With Output::Hhc, UseImage is forced on whatever the setting says, so the picture lists are
    // enabled when the dialog is shown.
    model.UseImage = true;
  } else if (IsPageKind(project.Output)) {
    SetEnabled(model, {C::FramesetGroup}, false);
  }
  if (project.IndexExists) SetEnabled(model, {C::ItemsTitlesGroup}, false);

  // The person's choice, not what the system granted (it may refuse to
  // raise the priority).
  model.Priority = PriorityChoiceOf(settings.Priority);
  // An OpenPanel outside 0 to 2 opens on General.
  model.Page = settings.OpenPanel >= 0 && settings.OpenPanel < OptionsPageCount
                   ? static_cast<OptionsPage>(settings.OpenPanel)
                   : OptionsPage::General;
  model.BgImage = settings.BgImage;
  return model;
}

void ShowOptionsDialog(OptionsDialogModel& model) {
  const bool picturesOptional =
      model.Output == OutputKind::SinglePage || model.Output == OutputKind::Frameset;
  // For outputs other than the single page and the frameset, the picture lists stay enabled
  // whatever UseImage holds.
  SetPictureLists(model, model.UseImage || !picturesOptional);

  for (std::size_t field = 0; field < ColourFieldCount; ++field) {
    // Even a text that failed the check becomes the last valid colour here, so ConfirmOptions
    // keeps it.
    model.Colours[field].LastValidColour = model.ColourTexts[field];
  }

  // Three cases: Top unusable disables everything in the links area; Top or Bottom checked keeps
  // the sections and disables only the radios of an unchecked box (and the colour choice without
  // Graph); neither checked disables the sections and all six radios.
  if (!Enabled(model, C::TopBox)) {
    SetEnabled(model, {C::BottomBox}, false);
    SetTopRadios(model, false);
    SetBottomRadios(model, false);
    SetLinkSections(model, false);
  } else if (model.Top || model.Bottom) {
    if (!model.Graph) SetColourChoice(model, false);
    if (!model.Top) SetTopRadios(model, false);
    if (!model.Bottom) SetBottomRadios(model, false);
  } else {
    SetLinkSections(model, false);
    SetTopRadios(model, false);
    SetBottomRadios(model, false);
  }
}

OptionsDialogModel PrepareOptionsDialog(const Settings& settings, const LanguageState& languages,
                                        const Project& project, bool shellIntegrated,
                                        const ColourMemory& colours) {
  OptionsDialogModel model =
      FillOptionsDialog(settings, languages, project, shellIntegrated, colours);
  ShowOptionsDialog(model);
  return model;
}

ColourCheck TypeColourText(OptionsDialogModel& model, ColourField field, std::string text) {
  // The check sees the field's memory before the box takes the text as the check left it.
  const ColourCheck check = CheckColourText(MemoryOf(model.Colours, field), text);
  model.ColourText(field) = std::move(text);
  return check;
}

void PickColour(OptionsDialogModel& model, ColourField field, Rgb colour) {
  model.PickedColour = colour;
  // The swatch is set before the text goes through the check, which then sees the picked colour.
  MemoryOf(model.Colours, field).SwatchColour = colour;
  TypeColourText(model, field, ColourText(colour));
}

void ClickTop(OptionsDialogModel& model, bool checked) {
  model.Top = checked;
  SetTopRadios(model, checked);
  // The sections follow both boxes, so unchecking Top keeps them enabled while Bottom is checked.
  SetLinkSections(model, model.Top || model.Bottom);
}

void ClickBottom(OptionsDialogModel& model, bool checked) {
  model.Bottom = checked;
  SetBottomRadios(model, checked);
  SetLinkSections(model, model.Top || model.Bottom);
}

void ClickGraph(OptionsDialogModel& model, bool checked) {
  model.Graph = checked;
  SetColourChoice(model, checked);
}

void ClickAddImages(OptionsDialogModel& model, bool checked) {
  model.UseImage = checked;
  SetPictureLists(model, checked);
}

void RestoreDefaults(OptionsDialogModel& model) {
  model.UseDropList = true;
  model.UseImage = true;
  // The picture lists are enabled here regardless of the output kind.
  SetPictureLists(model, true);
  model.EncodingText = EncodingRows().front();
  model.Top = model.Bottom = false;
  model.CloseProgram = model.LinkUnder = model.DeleteIFrame = model.Correct = false;
  model.Graph = false;
  model.AutoBrowse = true;
  SetLinkSections(model, false);
  SetTopRadios(model, false);
  SetBottomRadios(model, false);
  model.TopPosition = LinkPosition::Right;
  model.BottomPosition = LinkPosition::Center;
  model.Priority = PriorityChoice::Normal;
  for (std::size_t field = 0; field < ColourFieldCount; ++field) {
    ColourFieldMemory& memory = model.Colours[field];
    model.ColourTexts[field] = DefaultColours[field];
    // Clearing the last valid colour first lets the check treat each default as fresh input.
    memory.LastValidColour.clear();
    std::string text = DefaultColours[field];
    CheckColourText(memory, text);
  }
  model.FontRow = 0;
  // All four rows get DefaultListRow (2), while the font goes back to row 0.
  model.TextSizeRow = model.FrameWidthRow = model.HeadingSizeRow = DefaultListRow;
  model.FolderPictureRow = model.TopicPictureRow = DefaultListRow;
  model.Titles = TitleSource::FileName;
  model.Chm = model.CleanTitles = model.FolderPages = false;
  model.IndexStyleRow = 0;
  model.SyncWrites = true;
}

void ConfirmOptions(OptionsDialogModel& model) {
  for (std::size_t field = 0; field < ColourFieldCount; ++field) {
    // A box holding a partly typed colour is overwritten by the last text that passed the check.
    model.ColourTexts[field] = model.Colours[field].LastValidColour;
  }
}

OptionControl ShowOptionsPage(OptionsDialogModel& model, OptionsPage page) {
  model.Page = page;
  switch (page) {
    case OptionsPage::General:
      return C::IndexFileBox;
    case OptionsPage::Appearance:
      return C::FontFaceList;
    case OptionsPage::Processing:
      break;
  }
  // Processing breaks out of the switch so that every path returns a control.
  return C::TopBox;
}

OptionsPage AdjacentPage(OptionsPage page, bool forward) {
  // Going backward adds OptionsPageCount - 1 (2) instead of subtracting 1, which keeps the value
  // non-negative: General (0) + 2 gives Processing, and Processing (2) + 1 wraps to General.
  const int step = forward ? 1 : OptionsPageCount - 1;
  return static_cast<OptionsPage>((static_cast<int>(page) + step) % OptionsPageCount);
}

std::optional<OptionControl> NextTabStop(const OptionsDialogModel& model,
                                         std::optional<OptionControl> current, bool forward) {
  const auto usable = [&](OptionControl control) {
    const std::optional<OptionsPage> page = PageOf(control);
    // The three buttons have no page, so they pass the page test on every page.
    return (!page || *page == model.Page) && IsUsable(model, control);
  };
  // A current control not in the ring, such as a group, counts as no stop.
  const auto found = current ? std::find(TabRing.begin(), TabRing.end(), *current) : TabRing.end();
  // From no stop, the search starts on stop 1 (or 53) itself.
  std::ptrdiff_t at = found != TabRing.end() ? found - TabRing.begin()
                      : forward              ? -1
                                             : TabStopCount;
  for (int step = 0; step < TabStopCount; ++step) {
    // The double modulo keeps `at` in range: from index 0 going backward, -1 becomes 58. From no
    // stop going backward, `at` starts at 59, so the first step also lands on index 58.
    at = ((forward ? at + 1 : at - 1) % TabStopCount + TabStopCount) % TabStopCount;
    // TabStopCount steps visit every stop once; the last step returns to `current` itself when no
    // other stop is usable.
    if (usable(TabRing[static_cast<std::size_t>(at)])) return TabRing[static_cast<std::size_t>(at)];
  }
  return std::nullopt;
}

}  // namespace veltrix
