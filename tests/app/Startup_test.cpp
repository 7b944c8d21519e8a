/*
 * Tests start-up and closing through StartUp and CloseMainWindow, using a recording UI, a fake
 * shell and hooks that record what the window is asked to do. Each test gets fresh temporary
 * program and site folders. The fixture points the app state at the fake shell and the program
 * folder, so the index.ini and tips.tps the tests write there are what start-up reads. The cases
 * cover joining the command line, the defaults with no argument, opening a folder, handing
 * arguments to the project-file loader, a close deferred while busy, and one whole job from folder
 * to generated page.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandRefresh.h"
#include "app/FileListCommands.h"
#include "app/IndexingCommands.h"
#include "generate/IndexBuilder.h"
#include "generate/StartIndexing.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "project/index/History.h"
#include "project/index/IndexTree.h"
#include "projectfile/ProjectFileWriter.h"
#include "support/FakeShellServices.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeShellServices;
using testing::RecordingUi;
using testing::TempFolder;

// Stands in for the window. tips counts Tip of the Day calls, and shownHeight keeps the height
// passed to ShowWindow; it stays -1 if the window is never shown. The priority request is ignored.
class RecordingHooks : public StartupHooks {
 public:
  int tips = 0;
  std::int64_t shownHeight = -1;
  void ShowTipOfTheDay() override { ++tips; }
  void ShowWindow(std::int64_t height) override { shownHeight = height; }
  void ApplyPriority(std::int64_t) override {}
};

class StartupTest : public ::testing::Test {
 protected:
  RecordingUi ui;
  FakeShellServices shell;
  RecordingHooks hooks;
  AppState state{ui};
  TempFolder program;
  TempFolder site;

  // Both assignments come before any Start call, since start-up takes its settings and tips file
  // from the program folder.
  StartupTest() {
    state.shell = &shell;
    state.ProgramFolder = program.Folder();
  }
  // Passes one argument string as the command line would; several names are joined first with
  // CollectCommandLine.
  void Start(const std::string& argument) { StartUp(state, argument, hooks); }
};

// A single quoted argument loses its surrounding quotes ("\"/a b/\"" gives "/a b/"), while a lone
// trailing quote stays. With several arguments each name is followed by a CR, so two names give
// "a.txt\rb.vtx\r".
TEST(CommandLineTest, CollectsArguments) {
  EXPECT_EQ(CollectCommandLine({}), "");
  EXPECT_EQ(CollectCommandLine({"\"/a b/\""}), "/a b/");
  EXPECT_EQ(CollectCommandLine({"/x\""}), "/x\"");
  EXPECT_EQ(CollectCommandLine({"a.txt", "b.vtx"}), "a.txt\rb.vtx\r");
}

// No argument, no index.ini: English, the start options, the lone disabled
// root, the Tip of the Day, only the always-on commands, nothing opened.
TEST_F(StartupTest, WithoutArgument) {
  Start("");
  const Project& project = state.project;
  EXPECT_FALSE(state.ArgumentIsProjectFile);
  EXPECT_TRUE(project.ProjectFolder.empty());
  EXPECT_EQ(project.Indexing, IndexingType::OnlySelected);
  EXPECT_EQ(project.Output, OutputKind::SinglePage);
  EXPECT_EQ(project.TypeFilter, "*.htm;*.html;");
  EXPECT_FALSE(state.controls.FilterButton);
  ASSERT_NE(project.Index.Root, nullptr);
  EXPECT_EQ(project.Index.Root->Text, "Table of Contents");
  EXPECT_TRUE(project.Index.Root->Bold);
  EXPECT_FALSE(project.Index.Enabled);
  EXPECT_EQ(state.settings.Language, "English (internal)");
  EXPECT_EQ(hooks.tips, 1);
  // 580 is the height when index.ini sets none; WithAFolder's Height=600 replaces it.
  EXPECT_EQ(hooks.shownHeight, 580);
  EXPECT_EQ(ui.status[0], "Opened Folder: Folder is not selected");
  // Panel 2 is six spaces followed by the processing caption, which is left out here; compare "
  // Processing" in WithAFolder.
  EXPECT_EQ(ui.status[2], "      ");
  for (Command c : {Command::SelectFolder, Command::Options, Command::LoadProject}) {
    EXPECT_TRUE(state.commands.MenuEnabled(c));
  }
  for (Command c :
       {Command::ReopenFolder, Command::CreateIndexingProject, Command::SaveProject,
        Command::StartIndexing, Command::StopIndexing, Command::OpenFile, Command::ViewOutputFile,
        Command::Undo, Command::ExpandAll, Command::ShowNextTip}) {
    EXPECT_FALSE(state.commands.MenuEnabled(c));
    EXPECT_FALSE(state.commands.ToolbarEnabled(c));
  }
}

// The folder-menu entry starts the program that is running, wherever its
// resources were found.
TEST_F(StartupTest, ProgramFileIsTheRunningProgramsFolderPlusItsName) {
  Start("");
  EXPECT_EQ(state.ProgramFolder, program.Folder());
  EXPECT_EQ(state.ProgramFile, ProgramFolder() + "veltrix");
}

// A folder (without its trailing separator) opens at once and heads the
// address bar; tips.tps enables Show Next Tip; index.ini's settings apply.
TEST_F(StartupTest, WithAFolder) {
  site.Write("a.htm");
  program.Write("tips.tps", "tip\r\n");
  program.Write("index.ini",
                "[Parameters for Veltrix]\r\nShowTips=0\r\nAddLinksTop=1\r\nHeight=600\r\n");
  // Drops the trailing separator Folder() ends with, so the check below shows that start-up adds
  // it back.
  const std::string folder = site.Folder().substr(0, site.Folder().size() - 1);
  Start(folder);
  EXPECT_EQ(state.project.ProjectFolder, site.Folder());
  // Each scanned entry is stored with a leading character, here 0, ahead of the relative name.
  EXPECT_EQ(state.project.ScannedFiles, (Lines{"0a.htm"}));
  EXPECT_EQ(state.project.AddressBar.front(), site.Folder());
  ASSERT_EQ(state.project.Files.Rows.size(), 1u);
  EXPECT_EQ(hooks.tips, 0);
  EXPECT_EQ(hooks.shownHeight, 600);
  // AddLinksTop=1 with the default SinglePage output is what makes the processing indicator
  // wanted.
  EXPECT_TRUE(state.ProcessingIndicatorShown);
  EXPECT_EQ(ui.status[2], "      Processing");
  EXPECT_TRUE(state.commands.MenuEnabled(Command::ShowNextTip));
}

// A missing path, an empty folder and several names go to the project-file
// loader; the first name that counts as a project file is loaded.
TEST_F(StartupTest, ProjectFileArguments) {
  site.Write("a.htm");
  // A separate state saves a real one-entry project file for the loader to read; it shares the
  // recording UI.
  AppState saved(ui);
  saved.project.ProjectFolder = site.Folder();
  saved.project.Entries.push_back("A", "a.htm", "10");
  const std::string project = program.Folder() + "p.vtx";
  ASSERT_TRUE(SaveProjectFile(saved.project, project));
  const std::string text = program.Folder() + "a.txt";
  program.Write("a.txt", "x");

  // The .txt name comes first and is passed over because it does not count as a project file. The
  // .vtx file is loaded, becomes the first recent path, and produces no message.
  Start(CollectCommandLine({text, project}));
  EXPECT_TRUE(state.ArgumentIsProjectFile);
  EXPECT_TRUE(state.project.Index.Enabled);
  EXPECT_EQ(state.project.Entries.EntryPaths, (Lines{"a.htm"}));
  EXPECT_EQ(state.settings.PathFile[0], project);
  EXPECT_TRUE(state.commands.MenuEnabled(Command::StartIndexing));
  EXPECT_TRUE(ui.messages.empty());
}

// An empty folder is not opened as a site; it goes to the loader, which fails with one message
// quoting the path and leaves the index disabled.
TEST_F(StartupTest, EmptyFolderIsTriedAsAProjectFile) {
  const std::string empty = site.Folder() + "empty";
  site.MakeFolder("empty");
  Start(empty);
  EXPECT_TRUE(state.ArgumentIsProjectFile);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "File with filename \"" + empty + "\" cannot be loaded!");
  EXPECT_FALSE(state.project.Index.Enabled);
}

// Closing saves a complete index.ini without a question, runs once, and
// frees nothing while an operation runs.
TEST_F(StartupTest, CloseSavesSettingsOnce) {
  Start("");
  // While Busy, closing only records the request and asks the running operation to stop; index.ini
  // is not written yet.
  state.Busy = true;
  EXPECT_EQ(CloseMainWindow(state), CloseOutcome::Deferred);
  EXPECT_TRUE(state.CloseRequested);
  EXPECT_TRUE(state.project.StopRequested);
  EXPECT_FALSE(FileExists(program.Folder() + "index.ini"));
  state.Busy = false;
  // Once idle, the same call closes and writes index.ini with the default ShowTips=1, asking no
  // question. A third call then reports AlreadyClosed.
  EXPECT_EQ(CloseMainWindow(state), CloseOutcome::Closed);
  std::string ini;
  ASSERT_TRUE(ReadWholeFile(program.Folder() + "index.ini", ini));
  EXPECT_NE(ini.find("[Parameters for Veltrix]\r\n"), std::string::npos);
  EXPECT_NE(ini.find("ShowTips=1\r\n"), std::string::npos);
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(CloseMainWindow(state), CloseOutcome::AlreadyClosed);
}

// A whole job through the calls the window makes: start with a folder, tick
// a file, create, generate.
TEST_F(StartupTest, WholeJobHeadless) {
  site.Write("one.htm", "<html><head><title>One</title></head><body>1</body></html>");
  site.Write("two.htm", "<html><head><title>Two</title></head><body>2</body></html>");
  program.Write("index.ini", "[Parameters for Veltrix]\r\nShowTips=0\r\nAutoBrowse=0\r\n");
  Start(site.Folder());
  ASSERT_EQ(state.project.Files.Rows.size(), 2u);
  // Ticking both rows' check boxes is what enables Create Indexing Project.
  ClickFileRow(state, 0, RowClick::CheckBox);
  ClickFileRow(state, 1, RowClick::CheckBox);
  ASSERT_TRUE(state.commands.MenuEnabled(Command::CreateIndexingProject));

  CreateIndexingProject(state);
  ASSERT_TRUE(state.project.IndexExists);
  EXPECT_EQ(state.project.Entries.EntryPaths, (Lines{"one.htm", "two.htm"}));

  // An edit as the editing commands make it: a snapshot, then the lists.
  PushHistory(state.project);
  EntryLists& entries = state.project.Entries;
  // rotate(0, 1, 2) moves the second entry to the front. Applying it to all three lists keeps them
  // aligned, so two.htm now precedes one.htm.
  entries.EntryTitles.rotate(0, 1, 2);
  entries.EntryPaths.rotate(0, 1, 2);
  entries.EntryImages.rotate(0, 1, 2);
  // The tree is rebuilt and commands refreshed as after any edit; the snapshot pushed above is
  // what enables Undo.
  RebuildIndexTree(state.project, state.settings);
  RefreshCommands(state);
  EXPECT_TRUE(state.commands.ToolbarEnabled(Command::Undo));

  // The page checks below find two.htm before one.htm, so generation follows the edited order.
  const StartIndexingResult result = StartIndexing(state);
  EXPECT_EQ(result.Outcome, IndexingOutcome::Done);
  EXPECT_TRUE(FileExists(state.OutputFile));
  std::string page;
  ASSERT_TRUE(ReadWholeFile(state.OutputFile, page));
  EXPECT_LT(page.find("two.htm"), page.find("one.htm"));
  RefreshCommands(state);
  EXPECT_TRUE(state.commands.MenuEnabled(Command::ViewOutputFile));
}

}  // namespace
}  // namespace veltrix
