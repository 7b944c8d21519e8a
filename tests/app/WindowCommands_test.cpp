/*
 * Tests the commands the main window calls: project-file name checks and name splitting, View
 * Output File, the stop commands, dropped files, language captions and the processing-indicator
 * rule. The fixture connects an AppState to a recording UI and a fake shell and gives each test a
 * temporary folder. Results are read back through the command table, the UI's records and the
 * status panels.
 */
#include "app/WindowCommands.h"

#include <gtest/gtest.h>

#include "app/Captions.h"
#include "app/CommandRefresh.h"
#include "app/StatusBar.h"
#include "i18n/Languages.h"
#include "project/index/IndexPhase.h"
#include "support/FakeShellServices.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeShellServices;
using testing::RecordingUi;
using testing::TempFolder;

class WindowCommandsTest : public ::testing::Test {
 protected:
  RecordingUi ui;
  FakeShellServices shell;
  AppState state{ui};
  TempFolder folder;

  WindowCommandsTest() { state.shell = &shell; }
};

// A name counts as a project file when its last component has no extension, or an extension that
// is a prefix of .vtx in any case ("p.", "p.v", "P.VTX"). "p.tx" and "p.vtxx" do not count, and a
// dot in a folder's name is ignored.
TEST(ProjectFileNameTest, CountsByExtension) {
  for (const char* name : {"p.vtx", "P.VTX", "p.", "p.v", "p.vt", "folder", "/a.b/readme"}) {
    EXPECT_TRUE(CountsAsProjectFile(TempFolder::Native(name))) << name;
  }
  for (const char* name : {"p.tx", "p.vtxx", "a.txt", "/a.vtx/p.htm"}) {
    EXPECT_FALSE(CountsAsProjectFile(TempFolder::Native(name))) << name;
  }
  // Splits on CR, the separator CollectCommandLine adds, with no empty piece after the final CR; a
  // name without a CR comes back whole.
  EXPECT_EQ(SplitNames("a\rb\r"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitNames("one"), (Lines{"one"}));
}

// View Output File opens only an output that exists.
TEST_F(WindowCommandsTest, ViewOutputFile) {
  state.OutputFile = folder.Folder() + "index.html";
  // The file does not exist yet, so nothing is opened.
  ViewOutputFile(state);
  EXPECT_TRUE(ui.openedOutputs.empty());
  folder.Write("index.html");
  ViewOutputFile(state);
  EXPECT_EQ(ui.openedOutputs, (Lines{state.OutputFile}));
}

// Stop Indexing swaps Start and Stop while generating; Escape stops a scan.
TEST_F(WindowCommandsTest, StopCommands) {
  // With the index enabled and Busy set, RefreshCommands puts Stop on the toolbar.
  ShowLoneRoot(state.project, state.settings);
  state.project.Index.Enabled = true;
  state.Busy = true;
  RefreshCommands(state);
  EXPECT_TRUE(state.commands.ToolbarEnabled(Command::StopIndexing));
  const auto revision = state.project.Revisions.Commands;
  // Stopping during generation sets the generation-stop flag, puts Start back on the toolbar,
  // disables the Stop menu entry and raises the commands revision.
  StopIndexing(state);
  EXPECT_TRUE(state.GenerationStopRequested);
  EXPECT_TRUE(state.commands.ToolbarEnabled(Command::StartIndexing));
  EXPECT_FALSE(state.commands.MenuEnabled(Command::StopIndexing));
  EXPECT_GT(state.project.Revisions.Commands, revision);
  // RequestStop, the Escape path, sets the project's StopRequested flag instead.
  RequestStop(state);
  EXPECT_TRUE(state.project.StopRequested);
}

// Drops load the first project file among the names; nothing while Busy.
TEST_F(WindowCommandsTest, DropLoadsFirstProjectFile) {
  // a.txt is passed over and missing.vtx is the first project-file name, so the loader tries it
  // and its message names it. Once Busy, a drop is ignored and no second message appears.
  DropFiles(state, {folder.Folder() + "a.txt", folder.Folder() + "missing.vtx"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("missing.vtx"), std::string::npos);
  state.Busy = true;
  DropFiles(state, {folder.Folder() + "other.vtx"});
  EXPECT_EQ(ui.messages.size(), 1u);
}

// A language file relabels the root, the captions and the status panels.
TEST_F(WindowCommandsTest, ApplyCaptionsFromALanguage) {
  state.ProgramFolder = folder.Folder();
  // The expectations below tie 001 to the root caption, 054 to the no-folder text, 055 to the
  // folder label and 118 to the processing caption.
  folder.Write("Languages/Test.lng",
               "[L]\r\nprogram=vtx\r\nversion=3.0\r\n001=Inhalt\r\n054=Kein Ordner\r\n"
               "055=Ordner:\r\n118=Arbeit\r\n");
  state.settings.Language = "Test";
  ShowLoneRoot(state.project, state.settings);
  const auto captions = state.project.Revisions.Captions;
  // The caption refresh is passed as a callback. It relabels the root, RootCaption and the status
  // panels, and raises the captions revision.
  ApplyLanguage(state.strings, state.languages, state.settings, state.ProgramFolder,
                [this] { ApplyCaptions(state); });
  EXPECT_EQ(state.project.Index.Root->Text, "Inhalt");
  EXPECT_EQ(state.project.RootCaption, "Inhalt");
  EXPECT_EQ(ui.status[0], "Ordner: Kein Ordner");
  EXPECT_EQ(ui.status[2], "      Arbeit");
  EXPECT_GT(state.project.Revisions.Captions, captions);

  // With a folder set, the address text shows it after the label. With RememberAddress off it
  // shows the no-folder text even though a folder is set.
  state.project.ProjectFolder = "/site/";
  EXPECT_EQ(AddressStatusText(state), "Ordner: /site/");
  state.settings.RememberAddress = false;
  EXPECT_EQ(AddressStatusText(state), "Ordner: Kein Ordner");
}

// The processing picture: any page rewrite, links only where pages are indexed.
TEST(ProcessingIndicatorTest, Rule) {
  struct Case {
    bool iframes, correct, top, bottom;
    OutputKind output;
    bool shown;
  };
  // DeleteIFrame or Correct alone turns the indicator on for any output. Top or bottom links count
  // only for SinglePage and HhcAndPage, so links alone give false for Frameset and Hhc.
  const Case cases[] = {
      {false, false, false, false, OutputKind::SinglePage, false},
      {true, false, false, false, OutputKind::Hhc, true},
      {false, true, false, false, OutputKind::Frameset, true},
      {false, false, true, false, OutputKind::SinglePage, true},
      {false, false, false, true, OutputKind::HhcAndPage, true},
      {false, false, true, true, OutputKind::Frameset, false},
      {false, false, true, false, OutputKind::Hhc, false},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.DeleteIFrame = c.iframes;
    settings.Correct = c.correct;
    settings.AddLinksTop = c.top;
    settings.AddLinksBottom = c.bottom;
    EXPECT_EQ(ProcessingIndicatorWanted(settings, c.output), c.shown);
  }
}

}  // namespace
}  // namespace veltrix
