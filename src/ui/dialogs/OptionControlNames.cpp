/*
 * Maps each OptionControl to its widget object name through one constexpr table indexed by the
 * enumerator's value. The table holds exactly OptionControlCount rows in enum order. A
 * compile-time check fails the build if any row is out of place or has an empty name, so a lookup
 * is one array index with no search.
 */
#include "ui/dialogs/OptionControlNames.h"

#include <array>

namespace veltrix::ui {

namespace {

using enum OptionControl;

// One row of the table: a control and the object name its widget is given.
struct NameEntry {
  OptionControl Control;
  std::string_view Name;
};

// Row i must name the control whose value is i; the page comments only group the rows and carry no
// meaning.
constexpr std::array<NameEntry, OptionControlCount> Names{{
    // General
    {IndexFileBox, "indexFileBox"},
    {FramesetFileBox, "framesetFileBox"},
    {HhcFileBox, "hhcFileBox"},
    {ChmBox, "chmBox"},
    {ItemsTitlesGroup, "itemsTitlesGroup"},
    {UseFileNames, "useFileNamesRadio"},
    {UseTitles, "useTitlesRadio"},
    {UseHeadings, "useHeadingsRadio"},
    {CleanTitlesBox, "cleanTitlesBox"},
    {LanguageList, "languageList"},
    {EncodingList, "encodingList"},
    {ExcludeBox, "excludeBox"},
    {FolderPagesBox, "folderPagesBox"},
    {ClearButton, "clearButton"},
    {CloseProgramBox, "closeProgramBox"},
    {AutoBrowseBox, "autoBrowseBox"},
    {ShellIntegrationBox, "shellIntegrationBox"},
    {PriorityHigh, "priorityHighRadio"},
    {PriorityNormal, "priorityNormalRadio"},
    {PriorityLow, "priorityLowRadio"},
    // Appearance
    {IndexFileTextGroup, "indexFileTextGroup"},
    {FontFaceList, "fontFaceList"},
    {HeadingSizeList, "headingSizeList"},
    {TextSizeList, "textSizeList"},
    {TextColorBrowse, "textColorBrowse"},
    {TextColorBox, "textColorBox"},
    {InactiveBrowse, "inactiveBrowse"},
    {InactiveBox, "inactiveBox"},
    {ActiveBrowse, "activeBrowse"},
    {ActiveBox, "activeBox"},
    {VisitBrowse, "visitBrowse"},
    {VisitBox, "visitBox"},
    {UnderlineBox, "underlineBox"},
    {BackgroundGroup, "backgroundGroup"},
    {BackgroundBrowse, "backgroundBrowse"},
    {BackgroundBox, "backgroundBox"},
    {ImageBrowse, "imageBrowse"},
    {FramesetGroup, "framesetGroup"},
    {FrameWidthList, "frameWidthList"},
    {AdvancedGroup, "advancedGroup"},
    {ClickToOpenBox, "clickToOpenBox"},
    {AddImagesBox, "addImagesBox"},
    {IndexStyleList, "indexStyleList"},
    {ChooseImagesGroup, "chooseImagesGroup"},
    {FolderPicturesLabel, "folderPicturesLabel"},
    {FolderPictureList, "folderPictureList"},
    {TopicPicturesLabel, "topicPicturesLabel"},
    {TopicPictureList, "topicPictureList"},
    // Processing
    {TopBox, "topBox"},
    {TopLeft, "topLeftRadio"},
    {TopCenter, "topCenterRadio"},
    {TopRight, "topRightRadio"},
    {BottomBox, "bottomBox"},
    {BottomLeft, "bottomLeftRadio"},
    {BottomCenter, "bottomCenterRadio"},
    {BottomRight, "bottomRightRadio"},
    {LinkTextGroup, "linkTextGroup"},
    {PreviousBox, "previousBox"},
    {ContentsBox, "contentsBox"},
    {NextBox, "nextBox"},
    {LinkGraphicsGroup, "linkGraphicsGroup"},
    {GraphBox, "graphBox"},
    {SelectColourLabel, "selectColourLabel"},
    {PreviewLabel, "previewLabel"},
    {ColourList, "colourList"},
    {RemoveIFramesBox, "removeIFramesBox"},
    {ExternalLinksBox, "externalLinksBox"},
    {SyncWritesBox, "syncWritesBox"},
    // Under the pages
    {OkButton, "okButton"},
    {ByDefaultButton, "byDefaultButton"},
    {CancelButton, "cancelButton"},
}};

// Runs at compile time over every slot. A row whose control value differs from its index fails. So
// does a slot left without an initializer, since it is value-initialized to control 0 and an empty
// name. Swapping the TopLeft and TopCenter rows, for example, makes the first of them mismatch.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (static_cast<std::size_t>(Names[i].Control) != i || Names[i].Name.empty()) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "Names must name every OptionControl in enum order");

}  // namespace

std::string_view OptionControlName(OptionControl control) {
  // control must be an enumerator below OptionControlCount, since the index is not bounds-checked.
  // Row 0 holds IndexFileBox and the check proves row 0 is control 0, so
  // OptionControlName(IndexFileBox) returns "indexFileBox".
  return Names[static_cast<std::size_t>(control)].Name;
}

}  // namespace veltrix::ui
