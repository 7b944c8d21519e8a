/*
 * Tests the command that turns the checked scan list into index entries (paths, titles and picture
 * strings) and then moves the application into the indexing phase. Each test writes pages into a
 * temporary project folder and fills ScannedFiles with strings whose first character is a
 * selection digit followed by the relative path. It then runs CreateIndexingProject or
 * CreateIndexEntries and checks the entry lists. It also checks the state left behind: flags,
 * command enabling, UI status and messages. Settings choose whether a title comes from the path,
 * the page title or its first heading.
 */
#include "generate/IndexBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/IndexingCommands.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

// Each test gets a fresh temporary folder, a recording UI and an application state bound to that
// UI; members are built in declaration order, so ui exists before state takes it.
class IndexBuilderTest : public ::testing::Test {
 protected:
  IndexBuilderTest() : state(ui) {
    // Pages are read relative to the temporary folder, so every Write below lands where the
    // command looks.
    state.project.ProjectFolder = temp.Folder();
    // Starting disabled lets the tests see that a successful run turns the index on and that a
    // failed or stopped run leaves it off.
    state.project.Index.Enabled = false;
  }

  // Writes a file below the project folder (backslashes separate folders).
  void Write(const std::string& relative, const std::string& bytes) {
    temp.WriteEntry(relative, bytes);
  }
  // Switches the title source from the path to the page's title element; the tests that read
  // titles call this first.
  void UseTitles() {
    state.settings.UseName = false;
    state.settings.UseTitle = true;
  }

  testing::TempFolder temp;
  testing::RecordingUi ui;
  AppState state;
};

// Titles, folder digits, pictures and the natural order of a small selection;
// unselected and ineligible files are left out.
TEST_F(IndexBuilderTest, BuildsEntriesAndEntersIndexPhase) {
  UseTitles();
  state.settings.ImageTopics = 5;
  // The title spans CR LF pairs: each pair becomes one blank, so "\r\n  My Page\r\n" yields "   My
  // Page " with the inner blanks kept.
  Write("docs\\page10.htm", "<title>\r\n  My Page\r\n</title>");
  Write("docs\\page2.htm", "<html><body>no title</body>");
  Write("docs\\pic.gif", "<title>not read</title>");
  // A backslash inside a read title comes out as a forward slash ("Home/Start").
  Write("index.html", "<title>Home\\Start</title>");
  // The leading digit marks the file: 1 entries are used, 0 (other.htm) is not, and the 2 entry
  // (x.txt) is also left out; gone.htm is selected but never written, and it still becomes an
  // entry titled by its path.
  state.project.ScannedFiles = {"1docs\\page10.htm", "0docs\\other.htm", "1docs\\page2.htm",
                                "2docs\\x.txt",      "1docs\\pic.gif",   "1index.html",
                                "1gone.htm"};

  CreateIndexingProject(state);

  const EntryLists& e = state.project.Entries;
  // Natural order puts page2 before page10, although a plain string comparison would not.
  EXPECT_EQ(e.EntryPaths, (std::vector<std::string>{"docs\\page2.htm", "docs\\page10.htm",
                                                    "docs\\pic.gif", "index.html", "gone.htm"}));
  // Entries under a folder carry a digit before the folder segment; pic.gif and page2.htm are
  // titled by path because one is a picture and the other has no title element.
  EXPECT_EQ(e.EntryTitles, (std::vector<std::string>{"2docs\\page2.htm", "2docs\\   My Page ",
                                                     "2docs\\pic.gif", "Home/Start", "gone.htm"}));
  // One picture string per entry, five in all, all equal because every entry here is a topic.
  EXPECT_EQ(e.EntryImages, std::vector<std::string>(5, "13"));

  EXPECT_TRUE(state.project.IndexExists);
  EXPECT_FALSE(state.Busy);
  // A successful run consumes the scan list, unlike the failure and stop cases below, which keep
  // it.
  EXPECT_TRUE(state.project.ScannedFiles.empty());
  EXPECT_TRUE(state.project.Index.Enabled);
  ASSERT_NE(state.project.Index.Root, nullptr);
  EXPECT_EQ(ui.status[0], "File Path:");
  EXPECT_FALSE(ui.waitCursor);
  EXPECT_TRUE(ui.messages.empty());
  // Command enabling is checked per surface: the create command stays in the menu but leaves the
  // toolbar, while saving and starting the indexing become available.
  EXPECT_TRUE(state.commands.MenuEnabled(Command::CreateIndexingProject));
  EXPECT_FALSE(state.commands.ToolbarEnabled(Command::CreateIndexingProject));
  EXPECT_TRUE(state.commands.MenuEnabled(Command::SaveProject));
  EXPECT_TRUE(state.commands.ToolbarEnabled(Command::StartIndexing));
  EXPECT_FALSE(state.commands.MenuEnabled(Command::Undo));
  EXPECT_FALSE(state.controls.OutputRadios);
}

// Equal titles get -1, -2 in entry order; a title differing in case does not
// The lists alone (what veltrix-cli create saves) are the lists the whole
// command makes, without an index tree; no selection gives the same message.
TEST_F(IndexBuilderTest, EntriesAloneMatchTheWholeCommand) {
  UseTitles();
  Write("b\\page10.htm", "<title>Ten</title>");
  Write("b\\page2.htm", "<title>Two</title>");
  Write("a.htm", "<title>Two</title>");
  // The 0 entry x.htm is never written, so only three pages can become entries.
  const std::vector<std::string> scanned = {"1b\\page10.htm", "1b\\page2.htm", "0x.htm", "1a.htm"};
  state.project.ScannedFiles = scanned;
  CreateIndexingProject(state);
  const EntryLists whole = state.project.Entries;

  // A UI that records nothing, so the entries-only call is compared with the full command without
  // any interaction.
  SilentUi silent;
  AppState alone(silent);
  alone.project.ProjectFolder = temp.Folder();
  alone.settings = state.settings;
  alone.project.ScannedFiles = scanned;
  // Root is taken before the call so the check below can prove that building the entries alone
  // does not touch the index tree.
  const TreeItem* root = alone.project.Index.Root.get();
  EXPECT_TRUE(CreateIndexEntries(alone));
  EXPECT_EQ(alone.project.Entries, whole);
  EXPECT_EQ(alone.project.Index.Root.get(), root);
  EXPECT_FALSE(alone.Busy);

  testing::RecordingUi recording;
  AppState none(recording);
  // Nothing is selected here, so the entries-only call must fail with exactly one message and
  // leave no wait cursor behind.
  none.project.ScannedFiles = {"0a.htm"};
  EXPECT_FALSE(CreateIndexEntries(none));
  ASSERT_EQ(recording.messages.size(), 1u);
  EXPECT_FALSE(recording.waitCursor);
}

// collide; with UseName the number goes before the extension.
TEST_F(IndexBuilderTest, CollidingTitlesGetNumbers) {
  UseTitles();
  Write("a.htm", "<title>Intro</title>");
  Write("b.htm", "<title>intro</title>");
  Write("c.htm", "<title>Intro</title>");
  Write("d.htm", "<title>Intro-1</title>");
  Write("e.htm", "<title>Intro</title>");
  // Worked trace: a keeps Intro; b's intro differs in case and is kept; c becomes Intro-1; d's own
  // Intro-1 now collides and becomes Intro-1-1; e takes the next free number, Intro-2.
  state.project.ScannedFiles = {"1a.htm", "1b.htm", "1c.htm", "1d.htm", "1e.htm"};
  CreateIndexingProject(state);
  EXPECT_EQ(state.project.Entries.EntryTitles,
            (std::vector<std::string>{"Intro", "intro", "Intro-1", "Intro-1-1", "Intro-2"}));
}

// UseName titles by path and opens nothing; H1 headings with UseHead.
TEST_F(IndexBuilderTest, NameAndHeadingChoices) {
  Write("d\\a.htm", "<title>T</title><body><h1 class=c>Part <a href=#x>One</a></h1>");
  state.project.ScannedFiles = {"1d\\a.htm"};
  CreateIndexingProject(state);
  // With default settings the title is the path with the folder digit, even though the page has a
  // title element.
  EXPECT_EQ(state.project.Entries.EntryTitles, std::vector<std::string>{"2d\\a.htm"});

  AppState headState(ui);
  headState.project.ProjectFolder = state.project.ProjectFolder;
  headState.settings.UseName = false;
  headState.settings.UseHead = true;
  headState.settings.ImageFolders = 0;
  headState.project.ScannedFiles = {"1d\\a.htm"};
  CreateIndexingProject(headState);
  // The heading's tags are dropped and their text joined ("Part One"); with ImageFolders 0 the
  // folder digit is 0 where the default run above gave 2.
  EXPECT_EQ(headState.project.Entries.EntryTitles, std::vector<std::string>{"0d\\Part One"});
}

// No file selected: the message, and the selection phase stays as it was.
TEST_F(IndexBuilderTest, NothingSelected) {
  // Neither entry counts as selected, so the command stops before building anything.
  state.project.ScannedFiles = {"0a.htm", "2b.txt"};
  CreateIndexingProject(state);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You have not chosen files for Project!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(state.project.Entries.empty());
  // The scan list is kept whole so the user can correct the selection and try again.
  EXPECT_EQ(state.project.ScannedFiles.size(), 2u);
  EXPECT_FALSE(state.project.IndexExists);
  EXPECT_FALSE(state.project.Index.Enabled);
  EXPECT_FALSE(state.Busy);
  EXPECT_FALSE(ui.waitCursor);
}

// Escape during the run discards the project and keeps the selection.
TEST_F(IndexBuilderTest, StopDiscardsTheProject) {
  // A folder tree is present so the stop path has an open folder view to return to.
  state.project.Folders.Root = std::make_unique<TreeItem>();  // the folder stays open
  // Fifty selected paths that do not exist on disk give the loop enough work to poll for events
  // before it finishes.
  for (int i = 0; i < 50; ++i) state.project.ScannedFiles.push_back("1p" + std::to_string(i));
  state.project.Indexing = IndexingType::All;
  state.project.Types[TypeBox::Html] = false;
  // The first event poll asks for a stop; the command must see it on its next check.
  ui.onProcessEvents = [this] { state.project.StopRequested = true; };

  CreateIndexingProject(state);

  // Exactly one poll proves that the loop ended as soon as the stop was seen.
  EXPECT_EQ(ui.processEventsCalls, 1);
  EXPECT_TRUE(state.project.Entries.empty());
  EXPECT_EQ(state.project.ScannedFiles.size(), 50u);
  EXPECT_FALSE(state.project.IndexExists);
  EXPECT_FALSE(state.project.StopRequested);
  EXPECT_FALSE(state.project.Index.Enabled);
  // Stopping resets the indexing scope and the Html type box as well as discarding the entries.
  EXPECT_EQ(state.project.Indexing, IndexingType::OnlySelected);
  EXPECT_TRUE(state.project.Types[TypeBox::Html]);
  EXPECT_FALSE(state.Busy);
  EXPECT_TRUE(state.commands.ToolbarEnabled(Command::CreateIndexingProject));
  EXPECT_FALSE(state.commands.MenuEnabled(Command::StartIndexing));
  EXPECT_EQ(ui.progress, 0);
}

// A second long operation does not start while one runs.
TEST_F(IndexBuilderTest, BusyDoesNothing) {
  // Busy marks a long operation in progress; the command must return at once with no message and
  // must not clear the flag it did not set.
  state.Busy = true;
  state.project.ScannedFiles = {"1a.htm"};
  CreateIndexingProject(state);
  EXPECT_TRUE(state.project.Entries.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(state.Busy);
}

}  // namespace
}  // namespace veltrix
