/*
 * Tests for the options dialog model, which PrepareOptionsDialog builds from Settings, the
 * language list, the Project and the remembered colour boxes. Free functions then act on that
 * model: colour typing and picking, clicks on check boxes, page changes, "By Default" and "OK".
 * IsUsable reports which controls are enabled, and NextTabStop walks the Tab ring over those
 * controls. Several tests depend on call order: the model is opened once, then clicks or resets
 * are applied to it before their effect is checked.
 */
#include "app/OptionsDialogModel.h"

#include <gtest/gtest.h>

#include <set>

namespace veltrix {
namespace {

using C = OptionControl;

// Takes the languages before the project in its own parameters but passes them in the order
// PrepareOptionsDialog expects, always with false as the fourth argument.
OptionsDialogModel Open(const Settings& settings, const Project& project,
                        const ColourMemory& colours = {}, const LanguageState& languages = {}) {
  return PrepareOptionsDialog(settings, languages, project, false, colours);
}
OptionsDialogModel Open(const Settings& settings) { return Open(settings, Project{}); }

// The dialog opened with the default settings but `output` and the type
// boxes `checked` in the window.
OptionsDialogModel OpenWith(const Settings& settings, OutputKind output,
                            std::initializer_list<TypeBox> checked = {}) {
  // A default Project changed only in the output kind and the listed type boxes, so each case
  // differs from the defaults in just those values.
  Project project;
  project.Output = output;
  for (const TypeBox box : checked) project.Types[box] = true;
  return Open(settings, project);
}

// The usable controls among `controls`, as a set for comparison.
std::set<C> Usable(const OptionsDialogModel& model, std::initializer_list<C> controls) {
  // Returns a set, so the comparison ignores the order in which the controls were listed.
  std::set<C> usable;
  for (const C control : controls) {
    if (IsUsable(model, control)) usable.insert(control);
  }
  return usable;
}

// These fifteen controls are probed together, because the navigation tests expect them to be
// enabled and disabled as one group.
const std::initializer_list<C> NavigationControls{
    C::TopBox,     C::TopLeft,      C::TopCenter,         C::TopRight,     C::BottomBox,
    C::BottomLeft, C::BottomCenter, C::BottomRight,       C::PreviousBox,  C::ContentsBox,
    C::NextBox,    C::GraphBox,     C::SelectColourLabel, C::PreviewLabel, C::ColourList};

// The colour text check, typed character by character or pasted whole.
TEST(ColourFields, TextCheck) {
  // lastValid is the memory before the check, box and lastValidAfter are the expected text and
  // memory after it, and swatch is the expected SwatchColour.
  struct Case {
    const char* name;
    const char* lastValid;
    const char* typed;
    ColourCheck check;
    const char* box;
    const char* lastValidAfter;
    Rgb swatch;
  };
  // Traced cases: "#12" is shorter than seven characters, so it waits and stays in the box;
  // "#1a2b3c" is refused for its lower case and the box goes back to "#000000"; "#00FF001" has
  // eight characters and goes back to "#00FF00"; typing the last valid text again only waits, so
  // the swatch is never set.
  const Case cases[] = {
      {"short waits", "#000000", "#12", ColourCheck::Waiting, "#12", "#000000", {}},
      {"upper case accepted",
       "#000000",
       "#1A2B3C",
       ColourCheck::Accepted,
       "#1A2B3C",
       "#1A2B3C",
       {0x1A, 0x2B, 0x3C}},
      {"lower case refused", "#000000", "#1a2b3c", ColourCheck::Reverted, "#000000", "#000000", {}},
      {"no hash refused", "#000000", "1A2B3C4", ColourCheck::Reverted, "#000000", "#000000", {}},
      {"eight characters revert",
       "#00FF00",
       "#00FF001",
       ColourCheck::Reverted,
       "#00FF00",
       "#00FF00",
       {}},
      {"the valid text again waits",
       "#FFFFFF",
       "#FFFFFF",
       ColourCheck::Waiting,
       "#FFFFFF",
       "#FFFFFF",
       {}},
  };
  // Each case starts with an empty swatch, so an expected Rgb{} shows that the text was not
  // accepted.
  for (const Case& c : cases) {
    ColourFieldMemory memory{c.lastValid, {}};
    std::string text = c.typed;
    EXPECT_EQ(CheckColourText(memory, text), c.check) << c.name;
    EXPECT_EQ(text, c.box) << c.name;
    EXPECT_EQ(memory.LastValidColour, c.lastValidAfter) << c.name;
    EXPECT_EQ(memory.SwatchColour, c.swatch) << c.name;
  }
  // Two upper-case hex digits per channel: 0 becomes 00, 50 becomes 32 and 203 becomes CB.
  EXPECT_EQ(ColourText({0, 50, 203}), "#0032CB");
}

// Opening fills every control from Settings, the HHC box too; Priority is
// the stored choice.
TEST(OptionsDialogModel, FillsFromSettings) {
  Settings settings;
  settings.IndexFileName = "index";
  settings.HhcFileName = "typed last time";
  settings.UseTitle = true;
  settings.UseName = false;
  settings.Encoding = "windows-1251";
  settings.CloseProgram = true;
  // A stored Priority of 2 comes back as PriorityChoice::High, and an OpenPanel of 2 opens the
  // Processing page.
  settings.Priority = 2;
  settings.OpenPanel = 2;
  settings.FontName = 14;
  settings.Picture = 5;
  settings.BgImage = "/tmp/bg.gif";
  LanguageState languages;
  // LanguageFiles is matched against Settings.Language, and LanguageNames supplies the rows;
  // "pt-BR" is third in the list, so the expected row is 2.
  languages.LanguageFiles = {"English (internal)", "Deutsch", "pt-BR"};
  languages.LanguageNames = {"English (internal)", "Deutsch - German", "pt-BR - Portuguese"};
  settings.Language = "pt-BR";

  const OptionsDialogModel model = Open(settings, Project{}, {}, languages);
  EXPECT_EQ(model.IndexFileName, "index");
  EXPECT_EQ(model.HhcFileName, "typed last time");
  EXPECT_EQ(model.Titles, TitleSource::Title);
  // The stored encoding name is shown as its full row text, with the code in brackets.
  EXPECT_EQ(model.EncodingText, "Cyrillic (Windows) - [windows-1251]");
  EXPECT_TRUE(model.CloseProgram);
  EXPECT_EQ(model.Priority, PriorityChoice::High);
  EXPECT_EQ(model.Page, OptionsPage::Processing);
  EXPECT_EQ(model.FontRow, 14);
  EXPECT_EQ(model.ColourRow, 5);
  EXPECT_EQ(model.BgImage, "/tmp/bg.gif");
  EXPECT_EQ(model.LanguageRows, languages.LanguageNames);
  EXPECT_EQ(model.LanguageRow, 2);
  // Default Settings put the top links on the right and the bottom links in the centre.
  EXPECT_EQ(model.TopPosition, LinkPosition::Right);
  EXPECT_EQ(model.BottomPosition, LinkPosition::Center);
  EXPECT_TRUE(IsUsable(model, C::UseTitles));

  Project indexed;
  indexed.IndexExists = true;
  // Matching is case sensitive: "none" finds no row, so the box shows "None". An unknown language
  // falls back to row 0, and an OpenPanel of 7 falls back to General.
  settings.Encoding = "none";  // lower case matches no row
  settings.Language = "Klingon";
  settings.OpenPanel = 7;
  const OptionsDialogModel withIndex = Open(settings, indexed, {}, languages);
  // An existing index disables the title choice but keeps the file name box usable.
  EXPECT_FALSE(IsUsable(withIndex, C::UseTitles));
  EXPECT_TRUE(IsUsable(withIndex, C::IndexFileBox));
  EXPECT_EQ(withIndex.EncodingText, "None");
  EXPECT_EQ(withIndex.LanguageRow, 0);
  EXPECT_EQ(withIndex.Page, OptionsPage::General);
}

// Colour boxes on opening: a valid setting is accepted (swatch and last
// valid text), a broken one is shown as it stands and leaves the swatch.
TEST(OptionsDialogModel, ColourBoxesOnOpening) {
  Settings settings;
  settings.TextColor = "#GGGGGG";
  settings.Inactive = "blue";
  ColourMemory colours;
  // The remembered memory gives the swatch, so a broken text in Settings still shows the last good
  // colour.
  MemoryOf(colours, ColourField::TextColor) = {"#123456", {0x12, 0x34, 0x56}};
  const OptionsDialogModel model = Open(settings, Project{}, colours);
  EXPECT_EQ(model.ColourText(ColourField::TextColor), "#GGGGGG");
  EXPECT_EQ(MemoryOf(model.Colours, ColourField::TextColor).SwatchColour, (Rgb{0x12, 0x34, 0x56}));
  // On showing the box's text becomes the last valid one, so "OK" stores it back.
  EXPECT_EQ(MemoryOf(model.Colours, ColourField::TextColor).LastValidColour, "#GGGGGG");
  EXPECT_EQ(model.ColourText(ColourField::Inactive), "blue");
  // Fields with no remembered memory take their swatch from the default Settings colours: red for
  // Active and white for Background.
  EXPECT_EQ(MemoryOf(model.Colours, ColourField::Active).SwatchColour, (Rgb{0xFF, 0, 0}));
  EXPECT_EQ(MemoryOf(model.Colours, ColourField::Background).SwatchColour, (Rgb{0xFF, 0xFF, 0xFF}));
}

// Typing a colour: lower case reverts at the seventh character, upper case
// is taken; a partial colour is dropped by "OK".
TEST(OptionsDialogModel, TypingAndPickingColours) {
  OptionsDialogModel model = Open(Settings{});
  // "#ab" waits. "#abcdef" has the full length but is lower case, so the box goes back to the
  // default "#FF0000".
  EXPECT_EQ(TypeColourText(model, ColourField::Active, "#ab"), ColourCheck::Waiting);
  EXPECT_EQ(TypeColourText(model, ColourField::Active, "#abcdef"), ColourCheck::Reverted);
  EXPECT_EQ(model.ColourText(ColourField::Active), "#FF0000");
  EXPECT_EQ(TypeColourText(model, ColourField::Active, "#ABCDEF"), ColourCheck::Accepted);
  EXPECT_EQ(MemoryOf(model.Colours, ColourField::Active).SwatchColour, (Rgb{0xAB, 0xCD, 0xEF}));

  // Visit is left holding the partial "#12". PickColour writes the picked colour as text and also
  // records it in PickedColour.
  TypeColourText(model, ColourField::Visit, "#12");
  PickColour(model, ColourField::Background, {1, 2, 3});
  EXPECT_EQ(model.ColourText(ColourField::Background), "#010203");
  EXPECT_EQ(model.PickedColour, (Rgb{1, 2, 3}));
  // "OK" drops the partial Visit text and restores its last valid value, while accepted and picked
  // colours are kept.
  ConfirmOptions(model);
  EXPECT_EQ(model.ColourText(ColourField::Visit), "#000080");
  EXPECT_EQ(model.ColourText(ColourField::Active), "#ABCDEF");
  EXPECT_EQ(model.ColourText(ColourField::Background), "#010203");
}

// The navigation controls on showing, for output kinds, type boxes and the
// stored check boxes.
TEST(OptionsDialogModel, NavigationOnShowing) {
  struct Case {
    const char* name;
    OutputKind output;
    std::initializer_list<TypeBox> types;
    bool top, bottom, graph;
    std::set<C> usable;
  };
  // The four section boxes are enabled whenever Top or Bottom is ticked under an output that
  // allows navigation links.
  const std::set<C> sections{C::PreviousBox, C::ContentsBox, C::NextBox, C::GraphBox};
  // Adds controls to a copy of the set, so sections itself stays unchanged between cases.
  auto with = [](std::set<C> set, std::initializer_list<C> more) {
    set.insert(more);
    return set;
  };
  // Frameset, plain HHC, the Images type and the AllTypes box each disable every navigation
  // control, whatever check boxes are stored. Only a page output with neither type box lets the
  // stored Top, Bottom and Graph states matter.
  const Case cases[] = {
      {"frameset: all off", OutputKind::Frameset, {}, true, true, true, {}},
      {"plain HHC: all off", OutputKind::Hhc, {}, false, false, false, {}},
      {"page with images type: all off",
       OutputKind::SinglePage,
       {TypeBox::Images},
       true,
       false,
       true,
       {}},
      {"HHC and page with all types: all off",
       OutputKind::HhcAndPage,
       {TypeBox::AllTypes},
       true,
       true,
       true,
       {}},
      {"neither checked: only the two boxes",
       OutputKind::SinglePage,
       {},
       false,
       false,
       true,
       {C::TopBox, C::BottomBox}},
      {"top without graph: no colour list",
       OutputKind::SinglePage,
       {},
       true,
       false,
       false,
       with(sections, {C::TopBox, C::BottomBox, C::TopLeft, C::TopCenter, C::TopRight})},
      {"bottom with graph",
       OutputKind::HhcAndPage,
       {},
       false,
       true,
       true,
       with(sections, {C::TopBox, C::BottomBox, C::BottomLeft, C::BottomCenter, C::BottomRight,
                       C::SelectColourLabel, C::PreviewLabel, C::ColourList})},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.AddLinksTop = c.top;
    settings.AddLinksBottom = c.bottom;
    settings.AddGraphicalLinks = c.graph;
    const OptionsDialogModel model = OpenWith(settings, c.output, c.types);
    EXPECT_EQ(Usable(model, NavigationControls), c.usable) << c.name;
    // Checks the stored values, not the enabled states, so a disabled check box still shows its
    // tick.
    EXPECT_EQ(model.Top, c.top) << c.name;  // stored states shown even when disabled
    EXPECT_EQ(model.Bottom, c.bottom) << c.name;
  }
}

// Clicks: Top and Bottom drive their radios and the sections; Graph the
// colour list; reopening applies the showing rules again.
TEST(OptionsDialogModel, NavigationClicks) {
  OptionsDialogModel model = Open(Settings{});
  // Ticking Top by click enables the colour list group too. A model opened with Top already stored
  // does not get it, as the last check in this test shows.
  ClickTop(model, true);
  EXPECT_EQ(Usable(model, NavigationControls),
            (std::set<C>{C::TopBox, C::TopLeft, C::TopCenter, C::TopRight, C::BottomBox,
                         C::PreviousBox, C::ContentsBox, C::NextBox, C::GraphBox,
                         C::SelectColourLabel, C::PreviewLabel, C::ColourList}));
  ClickGraph(model, false);
  EXPECT_FALSE(IsUsable(model, C::ColourList));
  EXPECT_FALSE(IsUsable(model, C::PreviewLabel));
  ClickGraph(model, true);
  ClickBottom(model, true);
  // Bottom is still ticked, so unticking Top only disables the top position radios; the sections
  // and the colour list stay usable.
  ClickTop(model, false);
  EXPECT_EQ(Usable(model, {C::TopLeft, C::BottomLeft, C::NextBox, C::ColourList}),
            (std::set<C>{C::BottomLeft, C::NextBox, C::ColourList}));
  ClickBottom(model, false);
  EXPECT_EQ(Usable(model, NavigationControls), (std::set<C>{C::TopBox, C::BottomBox}));

  Settings settings;
  settings.AddLinksTop = true;
  // A fresh Open applies the showing rules, not the click rules, so the colour list follows the
  // stored Graph state.
  EXPECT_FALSE(IsUsable(Open(settings), C::ColourList));
}

// "Add Images to Index File" and the picture lists, on showing and on click.
TEST(OptionsDialogModel, PictureListsFollowAddImages) {
  struct Case {
    OutputKind output;
    bool useImage;
    bool listsUsable;
    bool addImagesShown;
  };
  // With UseImage false, the picture lists are usable for HHC and page or plain HHC and disabled
  // for single page or frameset. The Add Images box shows true only for plain HHC or when the
  // setting is true.
  const Case cases[] = {
      {OutputKind::SinglePage, false, false, false}, {OutputKind::Frameset, false, false, false},
      {OutputKind::HhcAndPage, false, true, false},  {OutputKind::Hhc, false, true, true},
      {OutputKind::SinglePage, true, true, true},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.UseImage = c.useImage;
    OptionsDialogModel model = OpenWith(settings, c.output);
    // Names each case by the output kind's integer value and the UseImage flag, so a failure
    // points to its row.
    const auto name = ::testing::Message() << static_cast<int>(c.output) << c.useImage;
    EXPECT_EQ(IsUsable(model, C::FolderPictureList), c.listsUsable) << name;
    EXPECT_EQ(IsUsable(model, C::TopicPicturesLabel), c.listsUsable) << name;
    EXPECT_EQ(model.UseImage, c.addImagesShown) << name;
  }
  OptionsDialogModel model = Open(Settings{});
  ClickAddImages(model, false);
  EXPECT_FALSE(IsUsable(model, C::TopicPictureList));
  ClickAddImages(model, true);
  EXPECT_TRUE(IsUsable(model, C::ChooseImagesGroup));
}

// Output kinds disable the groups that do not apply to them.
TEST(OptionsDialogModel, GroupsByOutputKind) {
  // One control from each group: frame width is usable only for the frameset, and plain HHC keeps
  // only the topic picture list.
  const std::initializer_list<C> probes{C::FontFaceList, C::BackgroundBox, C::FrameWidthList,
                                        C::ClickToOpenBox, C::TopicPictureList};
  struct Case {
    OutputKind output;
    std::set<C> usable;
  };
  const Case cases[] = {
      {OutputKind::SinglePage,
       {C::FontFaceList, C::BackgroundBox, C::ClickToOpenBox, C::TopicPictureList}},
      {OutputKind::HhcAndPage,
       {C::FontFaceList, C::BackgroundBox, C::ClickToOpenBox, C::TopicPictureList}},
      {OutputKind::Frameset,
       {C::FontFaceList, C::BackgroundBox, C::FrameWidthList, C::ClickToOpenBox,
        C::TopicPictureList}},
      {OutputKind::Hhc, {C::TopicPictureList}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Usable(OpenWith(Settings{}, c.output), probes), c.usable)
        << static_cast<int>(c.output);
  }
}

// "By Default" resets the controls but leaves the language, names, texts,
// Image box, colour row and shell box.
TEST(OptionsDialogModel, ByDefault) {
  Settings settings;
  settings.UseDropList = false;
  settings.UseImage = false;
  settings.AddLinksTop = true;
  settings.AddLinksLeftTop = true;
  settings.AddLinksRightTop = false;
  settings.AddGraphicalLinks = true;
  settings.Priority = 0;
  settings.TextColor = "#123456";
  settings.FontName = 7;
  settings.UseHead = true;
  settings.UseName = false;
  settings.Encoding = "UTF-8";
  settings.IndexFileName = "mine";
  settings.Previous = "Back";
  settings.BgImage = "bg.png";
  settings.Picture = 4;
  // Every setting here differs from its default, so each expectation below shows whether the reset
  // touched that control.
  OptionsDialogModel model = PrepareOptionsDialog(settings, {}, Project{}, true, {});
  // Set after opening, to show that the reset keeps the language row chosen in the dialog.
  model.LanguageRow = 1;

  RestoreDefaults(model);
  EXPECT_TRUE(model.UseDropList);
  EXPECT_TRUE(model.UseImage);
  EXPECT_TRUE(IsUsable(model, C::FolderPictureList));
  EXPECT_FALSE(model.Top);
  EXPECT_FALSE(model.Graph);
  EXPECT_TRUE(model.AutoBrowse);
  EXPECT_TRUE(IsUsable(model, C::TopBox));
  EXPECT_EQ(Usable(model, NavigationControls), (std::set<C>{C::TopBox, C::BottomBox}));
  EXPECT_EQ(model.TopPosition, LinkPosition::Right);
  EXPECT_EQ(model.BottomPosition, LinkPosition::Center);
  EXPECT_EQ(model.Priority, PriorityChoice::Normal);
  // The colour boxes and their memories return to the default texts. Unlike Active, Visit and
  // Background seen earlier, these do not come from the stored Settings.
  EXPECT_EQ(model.ColourTexts,
            (std::array<std::string, 5>{"#000000", "#0000FF", "#FF0000", "#000080", "#FFFFFF"}));
  EXPECT_EQ(MemoryOf(model.Colours, ColourField::TextColor),
            (ColourFieldMemory{"#000000", {0, 0, 0}}));
  EXPECT_EQ(model.FontRow, 0);
  EXPECT_EQ(model.TextSizeRow, 2);
  EXPECT_EQ(model.TopicPictureRow, 2);
  EXPECT_EQ(model.Titles, TitleSource::FileName);
  EXPECT_EQ(model.EncodingText, "None");
  // Kept as they were.
  EXPECT_EQ(model.LanguageRow, 1);
  EXPECT_EQ(model.IndexFileName, "mine");
  EXPECT_EQ(model.Previous, "Back");
  EXPECT_EQ(model.BgImage, "bg.png");
  EXPECT_EQ(model.ColourRow, 4);
  EXPECT_TRUE(model.ShellIntegration);
}

// Follows NextTabStop from no focus and converts each control back to its stop number by searching
// TabStop. The result ends with the first stop repeated once a full lap is complete; the cap of 60
// steps ends a walk that never closes.
std::vector<int> StopsVisited(const OptionsDialogModel& model, bool forward) {
  std::vector<int> stops;
  std::optional<C> at;
  for (int i = 0; i < 60; ++i) {
    at = NextTabStop(model, at, forward);
    if (!at) break;
    for (int stop = 1; stop <= TabStopCount; ++stop) {
      if (TabStop(stop) == *at) stops.push_back(stop);
    }
    if (stops.size() > 1 && stops.back() == stops.front()) break;
  }
  return stops;
}

// The Tab ring: only the page shown and usable stops, the buttons on every
// page, wrapping both ways; from no stop, Tab starts at stop 1.
TEST(OptionsDialogModel, TabRing) {
  std::set<C> ring;
  // If two stop numbers mapped to the same control, the set would be smaller than TabStopCount.
  for (int stop = 1; stop <= TabStopCount; ++stop) ring.insert(TabStop(stop));
  EXPECT_EQ(ring.size(), static_cast<std::size_t>(TabStopCount));

  Project indexed;
  indexed.IndexExists = true;
  OptionsDialogModel model = Open(Settings{}, indexed);
  // With an index, stops 4 to 8 on the General page are skipped. The buttons at 57 to 59 close the
  // ring, and the backward walk is the exact reverse.
  EXPECT_EQ(StopsVisited(model, true),
            (std::vector<int>{1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 57, 58, 59, 1}));
  EXPECT_EQ(StopsVisited(model, false),
            (std::vector<int>{59, 58, 57, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 3, 2, 1, 59}));
  ShowOptionsPage(model, OptionsPage::Processing);
  EXPECT_EQ(StopsVisited(model, true), (std::vector<int>{41, 45, 54, 55, 56, 57, 58, 59, 41}));
  ClickTop(model, true);
  // Ticking Top adds the top radios (42 to 44) and the sections (49 to 53) to the Processing ring.
  EXPECT_EQ(StopsVisited(model, true),
            (std::vector<int>{41, 42, 43, 44, 45, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 41}));
  // The ring wraps in both directions between the last button and the page's first control.
  EXPECT_EQ(NextTabStop(model, C::CancelButton, true), C::TopBox);
  EXPECT_EQ(NextTabStop(model, C::TopBox, false), C::CancelButton);
}

TEST(OptionsDialogModel, Pages) {
  OptionsDialogModel model;
  // ShowOptionsPage returns the control that gets focus on the page it shows; a
  // default-constructed model is enough here.
  EXPECT_EQ(ShowOptionsPage(model, OptionsPage::Appearance), C::FontFaceList);
  EXPECT_EQ(model.Page, OptionsPage::Appearance);
  EXPECT_EQ(HelpTopic(model.Page), 2);
  EXPECT_EQ(ShowOptionsPage(model, OptionsPage::General), C::IndexFileBox);
  EXPECT_EQ(ShowOptionsPage(model, OptionsPage::Processing), C::TopBox);
  // Forward from Processing wraps to General, and backward from General wraps to Processing.
  EXPECT_EQ(AdjacentPage(OptionsPage::Processing, true), OptionsPage::General);
  EXPECT_EQ(AdjacentPage(OptionsPage::General, false), OptionsPage::Processing);
  EXPECT_EQ(AdjacentPage(OptionsPage::General, true), OptionsPage::Appearance);
}

}  // namespace
}  // namespace veltrix
