#include "generate/StartIndexing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "app/CommandRefresh.h"
#include "app/IndexingCommands.h"
#include "base/Text.h"
#include "project/FolderScan.h"
#include "support/DeepFolder.h"
#include "support/RecordingUi.h"
#include "support/SystemNeeds.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

constexpr EntryFileCheck AllFileChecks[] = {EntryFileCheck::SizeEach, EntryFileCheck::KeptAnswers,
                                            EntryFileCheck::FreshListings};

bool AllLinesEndInCrLf(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return !text.empty() && text.ends_with("\r\n");
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class StartIndexingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"5.gif", "6.gif", "11.gif"}) {
      temp_.Write(std::string("program/Images/") + name, name);
    }
    temp_.MakeFolder("project");
    state_.ProgramFolder = (root_ / "program").string() + testing::TempFolder::Separator();
    state_.project.ProjectFolder = project_.string() + testing::TempFolder::Separator();
    state_.project.RootCaption = "Guide";
    state_.project.Index.Enabled = true;  // Start Indexing belongs to the index phase
    state_.settings.AutoBrowse = false;
    state_.project.Entries.push_back("Intro", "intro.html", "10");
    state_.project.Entries.push_back("2docs\\Setup", "docs\\setup.html", "10");
    Write("intro.html", "<html>intro</html>");
    Write("docs/setup.html", "<html>setup</html>");
  }

  StartIndexingResult Run(const StartIndexingOptions& options = {}) {
    return StartIndexing(state_, options);
  }
  std::string Folder() const { return state_.project.ProjectFolder; }
  // Write and Read in the project folder.
  void Write(const std::string& relative, const std::string& bytes) const {
    temp_.Write("project/" + relative, bytes);
  }
  std::string Read(const std::string& relative) const { return temp_.Read("project/" + relative); }

  testing::TempFolder temp_;
  const fs::path root_ = temp_.path();
  const fs::path project_ = root_ / "project";
  testing::RecordingUi ui_;
  AppState state_{ui_};
};

// A complete single-page run: the page with both entries, its pictures, the
// bare name kept in the setting, OutputFile and the commands after the run.
TEST_F(StartIndexingTest, WritesTheSinglePage) {
  state_.settings.IndexFileName = "index.htm";
  state_.project.Undo.UndoCount = 1;
  const StartIndexingResult result = Run();

  EXPECT_EQ(result.Outcome, IndexingOutcome::Done);
  EXPECT_TRUE(result.UnsavedFiles.empty());
  EXPECT_TRUE(ui_.questions.empty());
  EXPECT_EQ(state_.settings.IndexFileName, "index");
  const std::string page = Read("index.html");
  EXPECT_TRUE(AllLinesEndInCrLf(page));
  EXPECT_TRUE(Contains(page,
                       "\t<LI CLASS=\"item\"><SPAN CLASS=\"item\"></SPAN><A HREF=\"intro.html\">"
                       "Intro</A></LI>\r\n\t<LI><SPAN></SPAN><A HREF=\"#\">docs</A>\r\n\t<UL>\r\n"
                       "\t\t<LI CLASS=\"item\"><SPAN CLASS=\"item\"></SPAN><A HREF=\"docs/"
                       "setup.html\">Setup</A></LI>\r\n"));
  EXPECT_TRUE(Contains(page, "url(index_files/6.gif)"));
  EXPECT_TRUE(fs::exists(project_ / "index_files" / "5.gif"));
  EXPECT_TRUE(fs::exists(project_ / "index_files" / "6.gif"));
  EXPECT_TRUE(fs::exists(project_ / "index_files" / "11.gif"));
  EXPECT_FALSE(fs::exists(project_ / "index.hhc"));

  EXPECT_EQ(state_.OutputFile, Folder() + "index.html");
  EXPECT_FALSE(state_.Busy);
  EXPECT_FALSE(ui_.waitCursor);
  EXPECT_EQ(ui_.progressMaximum, 0);
  const CommandStates& c = state_.commands;
  for (Command on : {Command::SelectFolder, Command::StartIndexing, Command::Options,
                     Command::ViewOutputFile, Command::Undo}) {
    EXPECT_TRUE(c.MenuEnabled(on) && c.ToolbarEnabled(on)) << static_cast<int>(on);
  }
  EXPECT_FALSE(c.MenuEnabled(Command::StopIndexing) || c.ToolbarEnabled(Command::StopIndexing));
  EXPECT_FALSE(c.MenuEnabled(Command::Redo) || c.ToolbarEnabled(Command::Redo));
  EXPECT_EQ(state_.project.Entries.size(), 2u);
}

// While the walk runs the generating state holds: Busy set, so the commands
// the window derives while events run have Stop enabled, Start and editing
// disabled.
TEST_F(StartIndexingTest, WalkRunsInTheGeneratingState) {
  int checks = 0;
  ui_.onProcessEvents = [&] {
    ++checks;
    EXPECT_TRUE(state_.Busy);
    RefreshCommands(state_);
    EXPECT_TRUE(state_.commands.MenuEnabled(Command::StopIndexing));
    EXPECT_FALSE(state_.commands.MenuEnabled(Command::StartIndexing));
    EXPECT_FALSE(state_.commands.ToolbarEnabled(Command::MoveUp));
    EXPECT_FALSE(state_.commands.MenuEnabled(Command::SelectFolder));
  };
  Run();
  // Once per existing entry, and between the disk waits of what it writes.
  EXPECT_GE(checks, 2);
  state_.Busy = true;
  EXPECT_EQ(Run().Outcome, IndexingOutcome::NotStarted);
}

// A name the output kind needs must be given; every name loses its extension.
TEST_F(StartIndexingTest, ChecksAndStripsTheNames) {
  struct Case {
    OutputKind output;
    std::string index, frameset, hhc;
    std::string message;  // empty: the run goes ahead
  };
  const Case cases[] = {
      {OutputKind::SinglePage, "", "f.htm", "h.x.hhc", "Name of Index File is not specified!"},
      {OutputKind::Frameset, "i", "", "h", "Name of Frameset File is not specified!"},
      {OutputKind::Hhc, "", "", "", "Name of HHC File is not specified!"},
      {OutputKind::HhcAndPage, "i", "", "", "Name of HHC File is not specified!"},
      {OutputKind::Hhc, "i.htm", "f.x.htm", "h.x.hhc", ""},
  };
  for (const Case& c : cases) {
    ui_.messages.clear();
    state_.project.Output = c.output;
    state_.settings.IndexFileName = c.index;
    state_.settings.FramesetFileName = c.frameset;
    state_.settings.HhcFileName = c.hhc;
    const StartIndexingResult result = Run();
    if (c.message.empty()) {
      EXPECT_EQ(result.Outcome, IndexingOutcome::Done);
      EXPECT_TRUE(fs::exists(project_ / "h.x.hhc"));
      EXPECT_EQ(state_.settings.HhcFileName, "h.x");
      EXPECT_EQ(state_.settings.IndexFileName, "i");  // unused names lose theirs too
      EXPECT_EQ(state_.settings.FramesetFileName, "f.x");
      EXPECT_TRUE(state_.OutputFile.empty());
      continue;
    }
    EXPECT_EQ(result.Outcome, IndexingOutcome::NotStarted);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message);
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(fs::exists(project_ / "h.x.hhc"));
  }
}

// A name that is no plain name in the project folder (a separator or a ".."
// part) is refused as an empty one is, before any question: nothing beside
// or below the project folder is written or deleted.
TEST_F(StartIndexingTest, RefusesNamesLeadingOutOfTheFolder) {
  temp_.Write("Article.html", "mine");
  temp_.Write("Article_files/photo.jpg", "photo");
  struct Case {
    OutputKind output;
    std::string Settings::*name;
    std::string value;
    std::string message;
  };
  const std::string index = "Name of Index File is not specified!";
  const std::string frameset = "Name of Frameset File is not specified!";
  const std::string hhc = "Name of HHC File is not specified!";
  const Case cases[] = {
      {OutputKind::SinglePage, &Settings::IndexFileName, "../Article.html", index},
      {OutputKind::HhcAndPage, &Settings::IndexFileName, "..", index},
      {OutputKind::SinglePage, &Settings::IndexFileName, "sub/toc", index},
      {OutputKind::SinglePage, &Settings::IndexFileName, "sub\\toc", index},
      {OutputKind::Frameset, &Settings::FramesetFileName, "../Article", frameset},
      {OutputKind::Frameset, &Settings::FramesetFileName, "/tmp/toc", frameset},
      {OutputKind::Hhc, &Settings::HhcFileName, "../Article", hhc},
      {OutputKind::HhcAndPage, &Settings::HhcFileName, "a/b/c", hhc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ui_.messages.clear();
    state_.settings = Settings{};
    state_.settings.AutoBrowse = false;
    state_.settings.*c.name = c.value;
    state_.project.Output = c.output;
    EXPECT_EQ(Run().Outcome, IndexingOutcome::NotStarted);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message);
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(ui_.questions.empty());
    EXPECT_EQ(temp_.Read("Article.html"), "mine");
    EXPECT_TRUE(fs::exists(root_ / "Article_files" / "photo.jpg"));
    EXPECT_FALSE(fs::exists(project_ / "sub"));
    EXPECT_FALSE(fs::exists(project_ / "a"));
    EXPECT_FALSE(fs::exists(project_ / "toc.html"));
  }
  // Names the kind does not use are not its concern.
  state_.settings = Settings{};
  state_.settings.AutoBrowse = false;
  state_.settings.HhcFileName = "../Article";
  state_.project.Output = OutputKind::SinglePage;
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Done);
  EXPECT_EQ(temp_.Read("Article.html"), "mine");
}

// Declining an overwrite leaves the old output and its files folder alone;
// agreeing replaces the page and empties the old files folder.
TEST_F(StartIndexingTest, AsksBeforeReplacingThePage) {
  Write("toc.html", "old page");
  Write("toc_files/stale.gif", "stale");
  ui_.answers = {false};
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Declined);
  EXPECT_EQ(ui_.questions,
            std::vector<std::string>{
                "File with filename \"toc.html\" already exists. Do you want to overwrite it?"});
  EXPECT_EQ(Read("toc.html"), "old page");
  EXPECT_TRUE(fs::exists(project_ / "toc_files" / "stale.gif"));
  EXPECT_TRUE(state_.commands.MenuEnabled(Command::StartIndexing));
  EXPECT_FALSE(ui_.waitCursor);

  // Yes to the overwrite but No to going on without a missing file: the
  // old files folder stays, since the run did not go ahead.
  state_.project.Entries.push_back("Gone", "gone.html", "10");
  ui_.answers = {true, false};
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Declined);
  EXPECT_TRUE(fs::exists(project_ / "toc_files" / "stale.gif"));
  EXPECT_EQ(Read("toc.html"), "old page");

  ui_.answers = {true, true};
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Done);
  EXPECT_TRUE(Contains(Read("toc.html"), "<A HREF=\"intro.html\">"));
  EXPECT_FALSE(fs::exists(project_ / "toc_files" / "stale.gif"));
  EXPECT_TRUE(fs::exists(project_ / "toc_files" / "11.gif"));
}

// The frameset asks for its index page (full path) and its frameset page,
// and writes both with the first entry in the files frame.
TEST_F(StartIndexingTest, WritesTheFrameset) {
  state_.project.Output = OutputKind::Frameset;
  Write("toc-index.html", "old");
  Write("toc.html", "old");
  Write("toc_files/x.gif", "x");
  ui_.defaultAnswer = true;
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Done);
  ASSERT_EQ(ui_.questions.size(), 2u);
  EXPECT_TRUE(Contains(ui_.questions[0], "\"" + Folder() + "toc-index.html\""));
  EXPECT_TRUE(Contains(ui_.questions[1], "\"toc.html\""));
  EXPECT_FALSE(fs::exists(project_ / "toc_files"));
  EXPECT_TRUE(
      Contains(Read("toc.html"), "<FRAME NAME=\"FILES\" SRC=\"intro.html\" SCROLLING=\"Auto\">"));
  EXPECT_TRUE(
      Contains(Read("toc-index.html"), "<A HREF=\"docs/setup.html\" TARGET=\"FILES\">Setup</A>"));
  EXPECT_TRUE(fs::exists(project_ / "toc-index_files" / "11.gif"));
  EXPECT_EQ(state_.OutputFile, Folder() + "toc.html");
}

// Missing entry files are announced once; going on leaves them out, and with
// none left the page has an empty list and the frameset an empty first page.
TEST_F(StartIndexingTest, LeavesOutMissingFiles) {
  state_.project.Entries.clear();
  state_.project.Entries.push_back("Gone", "gone.html", "10");
  state_.project.Output = OutputKind::Frameset;
  ui_.answers = {false};
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Declined);
  EXPECT_EQ(ui_.questions.back(),
            "Non-existing files will not be added to generated index. Continue?");
  EXPECT_FALSE(fs::exists(project_ / "toc.html"));
  EXPECT_FALSE(ui_.waitCursor);

  ui_.answers = {true};
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Done);
  EXPECT_TRUE(Contains(Read("toc-index.html"), "<UL ID=\"toc\">\r\n</UL>\r\n</DIV>"));
  EXPECT_TRUE(Contains(Read("toc.html"), "<FRAME NAME=\"FILES\" SRC=\"\" "));
}

// Sizes per file, the index tree's kept answers or fresh listings: the same entries are
// left out and the same page is written, also when the kept answers are
// stale because an overwrite deleted the earlier files folder.
TEST_F(StartIndexingTest, BothFileChecksLeaveOutTheSame) {
  VELTRIX_SKIP_WITHOUT(SymbolicLinks);
  state_.project.Entries.push_back("Gone", "gone.html", "10");
  state_.project.Entries.push_back("2docs\\Folder", "docs\\sub", "10");
  temp_.MakeFolder("project/docs/sub");
  fs::create_symlink(project_ / "intro.html", project_ / "docs" / "alias.html");
  state_.project.Entries.push_back("2docs\\Alias", "docs\\alias.html", "10");
  state_.project.Entries.push_back("Old page", "toc_files\\old.html", "10");
  std::string pages[std::size(AllFileChecks)];
  for (EntryFileCheck check : AllFileChecks) {
    Write("toc.html", "an earlier index");
    Write("toc_files/old.html", "an earlier page");
    EXPECT_TRUE(state_.project.Index.FileChecks.Exists(Folder(), "toc_files\\old.html"));
    ui_.questions.clear();
    EXPECT_EQ(Run({.FileCheck = check}).Outcome, IndexingOutcome::Done);
    EXPECT_EQ(ui_.questions.back(),
              "Non-existing files will not be added to generated index. Continue?");
    pages[static_cast<int>(check)] = Read("toc.html");
  }
  EXPECT_EQ(pages[0], pages[1]);
  EXPECT_EQ(pages[0], pages[2]);
  EXPECT_FALSE(Contains(pages[0], "old.html"));
  EXPECT_TRUE(Contains(pages[0], "docs/alias.html"));
  EXPECT_FALSE(Contains(pages[0], "gone.html"));
  EXPECT_FALSE(Contains(pages[0], "docs/sub"));
}

// A file deleted after the index tree kept its answers: the kept answers
// still list it, a fresh listing finds it gone and asks, as sizes do.
TEST_F(StartIndexingTest, FreshListingsSeeFilesGoneSinceTheTreeLooked) {
  state_.project.Entries.push_back("Later gone", "later.html", "10");
  for (EntryFileCheck check : AllFileChecks) {
    Write("later.html", "<html><head><title>Later</title></head></html>");
    EXPECT_TRUE(state_.project.Index.FileChecks.Exists(Folder(), "later.html"));
    fs::remove(project_ / "later.html");
    fs::remove(project_ / "toc.html");
    ui_.questions.clear();
    EXPECT_EQ(Run({.FileCheck = check}).Outcome, IndexingOutcome::Done);
    const bool asked = !ui_.questions.empty();
    EXPECT_EQ(asked, check != EntryFileCheck::KeptAnswers) << static_cast<int>(check);
    EXPECT_EQ(Contains(Read("toc.html"), "later.html"), check == EntryFileCheck::KeptAnswers);
  }
}

// A page deeper than the system's path limit is checked, rebuilt and listed
// like any other, by either file check, and no temporary stays beside it.
TEST_F(StartIndexingTest, ReachesPagesPastThePathLimit) {
  VELTRIX_SKIP_WITHOUT(FinalPathsPastThePathLimit);
  testing::DeepFolder deep(Folder(), testing::DeepFolder::PastThePathLimit());
  ASSERT_TRUE(deep.Made());
  const std::string original =
      "<html><head><title>Deep</title></head>\r\n<body>\r\n<p>deep</p>\r\n</body></html>\r\n";
  deep.Write("deep.html", original);
  state_.project.Entries.push_back("Deep", deep.Relative() + "deep.html", "10");
  state_.settings.AddLinksTop = true;
  for (EntryFileCheck check : AllFileChecks) {
    ui_.questions.clear();
    ui_.messages.clear();
    fs::remove(project_ / "toc.html");
    EXPECT_EQ(Run({.FileCheck = check}).Outcome, IndexingOutcome::Done);
    EXPECT_TRUE(ui_.questions.empty());
    EXPECT_TRUE(ui_.messages.empty()) << ui_.messages.front().text;
    EXPECT_TRUE(Contains(Read("toc.html"), "/deep.html"));
    EXPECT_TRUE(Contains(deep.Read("deep.html"), "<!--addtop-->"));
    EXPECT_EQ(deep.Names(), std::vector<std::string>{"deep.html"});
  }
}

// An entry the system cannot reach (here a name longer than any name may
// be) is left out without the missing-files question and named with the
// system's reason.
TEST_F(StartIndexingTest, NamesEntryFilesOutOfReach) {
  const std::string tooLong = std::string(300, 'n') + ".html";
  state_.project.Entries.push_back("Long", "docs\\" + tooLong, "10");
  for (EntryFileCheck check : AllFileChecks) {
    ui_.questions.clear();
    ui_.messages.clear();
    fs::remove(project_ / "toc.html");
    EXPECT_EQ(Run({.FileCheck = check}).Outcome, IndexingOutcome::Done);
    EXPECT_TRUE(ui_.questions.empty());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, "Cannot read \"" + Folder() +
                                        testing::TempFolder::Native("docs/") + tooLong +
                                        "\": File name too long");
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(Contains(Read("toc.html"), tooLong));
    EXPECT_TRUE(Contains(Read("toc.html"), "docs/setup.html"));
  }
}

// A confirmed stop saves nothing and restores the state; a stop declined
// lets the run finish.
TEST_F(StartIndexingTest, StopsOnConfirmation) {
  state_.project.Output = OutputKind::HhcAndPage;
  ui_.onProcessEvents = [&] { state_.GenerationStopRequested = true; };
  ui_.answers = {true};
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Stopped);
  EXPECT_EQ(ui_.questions, std::vector<std::string>{"Indexing is not finished.\r\nAre you sure "
                                                    "that you want to exit the program?\r\nAll "
                                                    "unsaved data will be lost!"});
  EXPECT_FALSE(fs::exists(project_ / "toc.html"));
  EXPECT_FALSE(fs::exists(project_ / "Table of Contents.hhc"));
  EXPECT_FALSE(fs::exists(project_ / "toc_files"));
  EXPECT_FALSE(state_.Busy);
  EXPECT_FALSE(ui_.waitCursor);
  EXPECT_TRUE(state_.commands.MenuEnabled(Command::StartIndexing));
  EXPECT_TRUE(state_.commands.MenuEnabled(Command::SelectFolder));
  EXPECT_FALSE(state_.commands.MenuEnabled(Command::StopIndexing));

  ui_.questions.clear();
  ui_.answers = {false, false};
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Done);
  EXPECT_EQ(ui_.questions.size(), 2u);  // asked after each entry, declined each time
  EXPECT_TRUE(fs::exists(project_ / "toc.html"));
  EXPECT_TRUE(fs::exists(project_ / "Table of Contents.hhc"));
}

// With navigation links on, the index page listed among the entries is left
// out of this run's page and is back in place afterwards, run done or stopped.
TEST_F(StartIndexingTest, SetsTheIndexPageEntryAside) {
  Write("toc.html", "<html>old index</html>");
  EntryLists lists;
  lists.push_back("Intro", "intro.html", "10");
  lists.push_back("Contents", "toc.html", "12");
  lists.push_back("2docs\\Setup", "docs\\setup.html", "13");
  state_.project.Entries = lists;
  state_.settings.AddLinksTop = true;
  ui_.defaultAnswer = true;
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Done);
  const std::string page = Read("toc.html");
  EXPECT_FALSE(Contains(page, ">Contents</A></LI>"));
  EXPECT_TRUE(Contains(page, ">Setup</A></LI>"));
  EXPECT_EQ(state_.project.Entries, lists);

  ui_.onProcessEvents = [&] { state_.GenerationStopRequested = true; };
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Stopped);
  EXPECT_EQ(state_.project.Entries, lists);

  ui_.onProcessEvents = nullptr;
  ui_.answers = {true, false};  // overwrite yes, missing files no
  state_.project.Entries.push_back("Gone", "gone.html", "10");
  lists = state_.project.Entries;
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Declined);
  EXPECT_EQ(state_.project.Entries, lists);
}

// A file that cannot be saved is reported (and named with the system's reason
// at the end) and the others are still written.
TEST_F(StartIndexingTest, ReportsAFailedSaveAndGoesOn) {
  state_.project.Output = OutputKind::HhcAndPage;
  fs::create_directories(project_ / "Table of Contents.hhc");  // in the way of the HHC
  const StartIndexingResult result = Run();
  EXPECT_EQ(result.Outcome, IndexingOutcome::Done);
  EXPECT_EQ(result.UnsavedFiles, std::vector<std::string>{Folder() + "Table of Contents.hhc"});
  EXPECT_EQ(result.UnsavedReasons, std::vector<std::string>{"Is a directory"});
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].text, "This file cannot be saved!");
  EXPECT_EQ(ui_.messages[1].text,
            "Cannot write \"" + Folder() + "Table of Contents.hhc\": Is a directory");
  EXPECT_EQ(ui_.messages[1].icon, MessageIcon::Error);
  EXPECT_TRUE(fs::exists(project_ / "toc.html"));
  EXPECT_EQ(state_.OutputFile, Folder() + "toc.html");
}

// Pictures off without background or graphical links: no files folder.
TEST_F(StartIndexingTest, NoFilesFolderWithoutPictures) {
  state_.settings.UseImage = false;
  Run();
  EXPECT_TRUE(fs::exists(project_ / "toc.html"));
  EXPECT_FALSE(fs::exists(project_ / "toc_files"));
}

// AutoBrowse hands the written output to the Ui (the window shows it, the
// command line does nothing); the result names what the run wrote and how
// many entry pages it rebuilt.
TEST_F(StartIndexingTest, OpensTheOutputThroughTheUiAndReportsWhatItWrote) {
  state_.settings.AddLinksTop = true;
  StartIndexingResult result = Run();
  EXPECT_TRUE(ui_.openedOutputs.empty());
  EXPECT_EQ(result.WrittenFiles,
            (std::vector<std::string>{Folder() + "toc.html",
                                      Folder() + testing::TempFolder::Native("toc_files/")}));
  EXPECT_EQ(result.RebuiltPages, 2);

  state_.settings.AutoBrowse = true;
  state_.project.Output = OutputKind::Hhc;
  result = Run();
  EXPECT_TRUE(ui_.openedOutputs.empty());  // the HHC alone has no page to show
  EXPECT_EQ(result.WrittenFiles, std::vector<std::string>{Folder() + "Table of Contents.hhc"});

  state_.project.Output = OutputKind::Frameset;
  result = Run();
  EXPECT_EQ(result.Outcome, IndexingOutcome::Done);
  EXPECT_EQ(ui_.openedOutputs, std::vector<std::string>{Folder() + "toc.html"});
}

// After a run the status bar names the written page; a browser that would
// not open is reported with that name, and the run still counts as done.
TEST_F(StartIndexingTest, NamesTheOutputAndReportsABrowserThatWouldNotOpen) {
  state_.settings.AutoBrowse = true;
  ui_.browserOpens = false;
  EXPECT_EQ(Run().Outcome, IndexingOutcome::Done);
  const std::string page = Folder() + "toc.html";
  EXPECT_EQ(ui_.status[0], StatusPathText("File Path:", page));  // shortened when long
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "File with filename \"" + page + "\" cannot be loaded!");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Error);
}

// CloseProgram is passed back to the window after a completed run.
TEST_F(StartIndexingTest, AsksTheWindowToCloseWhenSet) {
  state_.settings.CloseProgram = true;
  EXPECT_TRUE(Run().CloseProgram);
}

}  // namespace
}  // namespace veltrix
