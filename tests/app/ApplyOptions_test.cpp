#include "app/ApplyOptions.h"

#include <gtest/gtest.h>

#include "project/index/IndexFixture.h"
#include "project/index/IndexPhase.h"
#include "settings/SettingKeys.h"
#include "support/FakeShellIntegration.h"

namespace veltrix {
namespace {

using testing::FakeShellIntegration;

class ApplyOptionsTest : public testing::IndexFixture {
 protected:
  FakeShellIntegration shell;
  PriorityClass priority = PriorityClass::Normal;
  bool systemGrants = true;
  std::vector<PriorityClass> prioritySets;
  OptionsServices services{&shell, [this] { return priority; },
                           [this](PriorityClass wanted) {
                             prioritySets.push_back(wanted);
                             if (systemGrants) priority = wanted;
                             return systemGrants;
                           }};

  OptionsDialogModel Open() {
    return PrepareOptionsDialog(state.settings, state.languages, state.project, shell.Exists(), {});
  }
  void Ok(OptionsDialogModel& model) {
    ConfirmOptions(model);
    ApplyOptions(state, model, services);
  }
  // An index of two folders and a topic, entered as "Create Indexing Project" would.
  void MakeIndex() {
    SetEntries({{"2Guide\\2Start\\Intro", "a.htm", "10"},
                {"2Guide\\Usage", "b.htm", "10"},
                {"Notes", "c.htm", "10"}});
    EnterIndexPhase(state.project, state.settings, state.strings, *state.ui);
    state.project.IndexExists = true;
  }
};

// Every setting as index.ini or --set would write it, key by key.
std::vector<std::string> SettingLines(const Settings& settings) {
  std::vector<std::string> lines;
  for (const auto keys : {PersistedSettingKeys(), RuntimeSettingKeys()}) {
    for (const SettingKey& key : keys) {
      lines.push_back(std::string(key.Name) + "=" + key.Write(settings));
    }
  }
  return lines;
}

// Opening and "OK" without changes changes nothing: no setting (the HHC
// name, default or typed, included), not the renamed root, not the priority
// or the shell entry.
TEST_F(ApplyOptionsTest, UnchangedDialogChangesNothing) {
  Settings& settings = state.settings;
  settings.CloseProgram = true;
  settings.Encoding = "UTF-8";
  settings.TextColor = "red";
  settings.FontName = 99;
  settings.FontNameText = "Kept, serif";
  settings.Picture = 3;
  settings.Priority = 1;
  for (const std::string hhcName : {"Table of Contents", "Typed Name"}) {
    settings.HhcFileName = hhcName;
    MakeIndex();
    state.project.Index.Root->Text = "Renamed root";
    const std::vector<std::string> before = SettingLines(settings);
    OptionsDialogModel model = Open();
    Ok(model);
    EXPECT_EQ(SettingLines(settings), before);
    EXPECT_EQ(state.project.Index.Root->Text, "Renamed root");
  }
  EXPECT_TRUE(prioritySets.empty());
  EXPECT_TRUE(shell.calls.empty());
}

// A language chosen in the dialog names the root anew.
TEST_F(ApplyOptionsTest, ChangedLanguageRenamesTheRoot) {
  MakeIndex();
  state.project.Index.Root->Text = "Renamed root";
  state.settings.Language = "Gone";  // no such file: OK falls back to English
  OptionsDialogModel model = Open();
  Ok(model);
  EXPECT_EQ(state.settings.Language, "English (internal)");
  EXPECT_EQ(state.project.Index.Root->Text, "Table of Contents");
}

// Every control lands in its setting: rows with their texts, the charset
// from the brackets, positions, flags, link texts (an empty box keeps its
// setting), the page shown.
TEST_F(ApplyOptionsTest, StoresControls) {
  OptionsDialogModel model = Open();
  model.FrameWidthRow = 4;
  model.TextSizeRow = 9;
  model.FontRow = 1;
  model.HeadingSizeRow = 6;
  model.EncodingText = "Unicode - [UTF-8]";
  model.IndexFileName = "";
  model.FramesetFileName = "frames";
  model.Titles = TitleSource::Heading;
  model.TopPosition = LinkPosition::Left;
  model.BottomPosition = LinkPosition::Right;
  model.Previous = "";
  model.Next = "Onward";
  model.LinkUnder = true;
  model.BgImage = "/pics/bg.png";
  ShowOptionsPage(model, OptionsPage::Appearance);
  TypeColourText(model, ColourField::Visit, "#00AA00");
  Ok(model);

  const Settings& s = state.settings;
  EXPECT_EQ(std::make_pair(s.FrameWidth, s.FrameWidthText),
            std::make_pair(std::int64_t{4}, std::string("35")));
  EXPECT_EQ(std::make_pair(s.TextSize, s.TextSizeText),
            std::make_pair(std::int64_t{9}, std::string("20")));
  EXPECT_EQ(s.FontNameText, "\"Arial Black\", sans-serif");
  EXPECT_EQ(s.HeadingFontSizeText, "24");
  EXPECT_EQ(s.Encoding, "UTF-8");
  EXPECT_EQ(s.IndexFileName, "");
  EXPECT_EQ(s.FramesetFileName, "frames");
  EXPECT_EQ((std::array<bool, 3>{s.UseName, s.UseTitle, s.UseHead}),
            (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ((std::array<bool, 3>{s.AddLinksLeftTop, s.AddLinksCenterTop, s.AddLinksRightTop}),
            (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ((std::array<bool, 3>{s.AddLinksLeft, s.AddLinksCenter, s.AddLinksRight}),
            (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(s.Previous, "Previous");
  EXPECT_EQ(s.Next, "Onward");
  EXPECT_TRUE(s.LinkUnder);
  EXPECT_EQ(s.BgImage, "/pics/bg.png");
  EXPECT_EQ(s.OpenPanel, 1);
  EXPECT_EQ(s.Visit, "#00AA00");
}

// Encoding round trips: a charset typed in brackets is stored as typed; at
// the next opening it matches no row and a further "OK" stores "None".
TEST_F(ApplyOptionsTest, TypedEncodingRoundTrip) {
  OptionsDialogModel model = Open();
  model.EncodingText = "[my-charset]";
  Ok(model);
  EXPECT_EQ(state.settings.Encoding, "my-charset");
  model = Open();
  EXPECT_EQ(model.EncodingText, "None");
  Ok(model);
  EXPECT_EQ(state.settings.Encoding, "None");
}

// With the frameset output the link boxes are shown but unusable: "OK" keeps
// them and turns graphical links off; the indicator stays hidden.
TEST_F(ApplyOptionsTest, FramesetKeepsLinksDropsGraphics) {
  state.project.Output = OutputKind::Frameset;
  state.settings.AddLinksTop = true;
  state.settings.AddLinksBottom = true;
  state.settings.AddGraphicalLinks = true;
  OptionsDialogModel model = Open();
  Ok(model);
  EXPECT_TRUE(state.settings.AddLinksTop);
  EXPECT_TRUE(state.settings.AddLinksBottom);
  EXPECT_FALSE(state.settings.AddGraphicalLinks);
  EXPECT_FALSE(state.ProcessingIndicatorShown);
  EXPECT_EQ(ui.status[2], "      ");
}

// The processing indicator after "OK", for outputs and settings.
TEST_F(ApplyOptionsTest, ProcessingIndicator) {
  struct Case {
    const char* name;
    OutputKind output;
    bool images;  // the Images type box, which disables Top for page outputs
    bool top, iframes;
    bool shown;
  };
  const Case cases[] = {
      {"links on a page", OutputKind::SinglePage, false, true, false, true},
      {"links with HHC and page", OutputKind::HhcAndPage, false, true, false, true},
      {"links on a frameset", OutputKind::Frameset, false, true, false, false},
      {"links while Top is disabled", OutputKind::SinglePage, true, true, false, false},
      {"iframes on a frameset", OutputKind::Frameset, false, false, true, true},
      {"nothing", OutputKind::SinglePage, false, false, false, false},
  };
  for (const Case& c : cases) {
    state.project.Output = c.output;
    state.project.Types[TypeBox::Images] = c.images;
    state.settings.AddLinksTop = c.top;
    state.settings.DeleteIFrame = c.iframes;
    OptionsDialogModel model = Open();
    Ok(model);
    EXPECT_EQ(state.ProcessingIndicatorShown, c.shown) << c.name;
    EXPECT_EQ(ui.status[2], c.shown ? "      Processing" : "      ") << c.name;
  }
}

// The shell integration changes only when its box differs from its state
// at opening.
TEST_F(ApplyOptionsTest, ShellIntegration) {
  state.ProgramFile = "/opt/veltrix/bin/veltrix";
  OptionsDialogModel model = Open();
  Ok(model);
  EXPECT_TRUE(shell.calls.empty());
  model = Open();
  model.ShellIntegration = true;
  Ok(model);
  model = Open();
  EXPECT_TRUE(model.ShellIntegration);
  Ok(model);
  model.ShellIntegration = false;
  Ok(model);
  EXPECT_EQ(shell.calls,
            (std::vector<std::string>{"register /opt/veltrix/bin/veltrix", "unregister"}));
}

// Priority: the choice is stored; the class is set unless it already holds;
// a refusal is told once in the status bar and the choice stays stored.
TEST_F(ApplyOptionsTest, Priority) {
  OptionsDialogModel model = Open();
  model.Priority = PriorityChoice::High;
  Ok(model);
  EXPECT_EQ(state.settings.Priority, 2);
  EXPECT_EQ(prioritySets, (std::vector<PriorityClass>{PriorityClass::High}));
  EXPECT_EQ(Open().Priority, PriorityChoice::High);
  Ok(model);  // already high: not set again
  EXPECT_EQ(prioritySets.size(), 1u);
  EXPECT_EQ(ui.status[1], "");

  priority = PriorityClass::Idle;
  systemGrants = false;
  model.Priority = PriorityChoice::Normal;
  Ok(model);
  EXPECT_EQ(state.settings.Priority, 1);
  EXPECT_EQ(ui.status[1], "Priority not permitted");
  EXPECT_EQ(Open().Priority, PriorityChoice::Normal);
}

// The language row: English for row 0, the listed file for a listed row,
// the text before the first "-" for a typed one; captions follow.
TEST_F(ApplyOptionsTest, Language) {
  state.languages.LanguageFiles = {"English (internal)", "pt-BR", "Deutsch"};
  state.languages.LanguageNames = {"English (internal)", "pt-BR - Portuguese", "Deutsch - German"};
  OptionsDialogModel model = Open();
  model.LanguageRow = 1;
  EXPECT_EQ(LanguageOfRow(model, state.languages), "pt-BR");
  model.LanguageRow = 2;
  EXPECT_EQ(LanguageOfRow(model, state.languages), "Deutsch");
  model.LanguageRows[2] = "  Typed - whatever";
  EXPECT_EQ(LanguageOfRow(model, state.languages), "Typed");
  model.LanguageRows[2] = " Plain ";
  EXPECT_EQ(LanguageOfRow(model, state.languages), "Plain");
  model.LanguageRow = 0;
  EXPECT_EQ(LanguageOfRow(model, state.languages), "English (internal)");

  // No such file: English stays, and the captions are applied all the same.
  const auto captions = state.project.Revisions.Captions;
  model.LanguageRow = 2;
  Ok(model);
  EXPECT_EQ(state.settings.Language, "English (internal)");
  EXPECT_GT(state.project.Revisions.Captions, captions);
}

// Index pictures: a new topic set re-pictures every entry, a new folder set
// rewrites every folder digit; the tree is rebuilt from them.
TEST_F(ApplyOptionsTest, IndexPicturesFollow) {
  MakeIndex();
  OptionsDialogModel model = Open();
  model.TopicPictureRow = 5;
  model.FolderPictureRow = 1;
  Ok(model);
  EXPECT_EQ(state.project.Entries.EntryImages, (std::vector<std::string>{"13", "13", "13"}));
  EXPECT_EQ(state.project.Entries.EntryTitles,
            (std::vector<std::string>{"1Guide\\1Start\\Intro", "1Guide\\Usage", "Notes"}));
  EXPECT_EQ(Tree(), "Table of Contents:3{Guide:3{Start:3{Intro:13} Usage:13} Notes:13}");

  // Pictures off: the tree shows the plain pictures; the lists stay.
  model = Open();
  ClickAddImages(model, false);
  Ok(model);
  EXPECT_EQ(Tree(), "Table of Contents:43{Guide:43{Start:43{Intro:42} Usage:42} Notes:42}");
  EXPECT_EQ(state.project.Entries.EntryImages, (std::vector<std::string>{"13", "13", "13"}));

  // Nothing about pictures changed: the entries keep edited pictures.
  state.project.Entries.EntryImages.set(0, "20");
  model = Open();
  Ok(model);
  EXPECT_EQ(state.project.Entries.EntryImages[0], "20");
}

// Without an index the lone root takes the folder set's closed picture, or
// 43 with pictures off.
TEST_F(ApplyOptionsTest, LoneRootPicture) {
  ShowLoneRoot(state.project, state.settings);
  OptionsDialogModel model = Open();
  model.FolderPictureRow = 3;
  Ok(model);
  EXPECT_EQ(state.project.Index.Root->Picture, 6);
  model = Open();
  ClickAddImages(model, false);
  Ok(model);
  EXPECT_EQ(state.project.Index.Root->Picture, 43);
}

}  // namespace
}  // namespace veltrix
