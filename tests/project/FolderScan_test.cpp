#include "project/FolderScan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandRefresh.h"
#include "app/FolderCommands.h"
#include "platform/Files.h"
#include "support/ChildProcess.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using Lines = std::vector<std::string>;
using testing::RecordingUi;
using testing::TempFolder;

class FolderScanTest : public ::testing::Test {
 protected:
  RecordingUi ui;
  AppState state{ui};
  TempFolder folder;

  void Open(IndexingType indexing = IndexingType::OnlySelected,
            std::string filter = "*.htm;*.html;") {
    state.project.Indexing = indexing;
    state.project.TypeFilter = std::move(filter);
    OpenFolder(state, folder.Folder());
  }
  const Lines& Scanned() const { return state.project.ScannedFiles; }
  std::vector<std::string> ChildTexts(const TreeItem* item) const {
    std::vector<std::string> texts;
    for (const auto& child : item->Children) texts.push_back(child->Text);
    return texts;
  }
};

// Subfolders come first, recursively, then a folder's own files; names fold
// ASCII case with ties in byte order; the codes follow filter and indexing type.
TEST_F(FolderScanTest, ListingOrderAndCodesByIndexingType) {
  for (const char* file : {"b.htm", "A.htm", "a.htm", "readme", "pic.gif", "docs/intro.html",
                           "docs/sub/deep.htm", "page_files/saved.htm", "Page_Files/up.htm"}) {
    folder.Write(file);
  }
  struct Case {
    IndexingType indexing;
    Lines expected;
  };
  const Case cases[] = {
      {IndexingType::OnlySelected,
       {"0docs\\sub\\deep.htm", "0docs\\intro.html", "0Page_Files\\up.htm",
        "0page_files\\saved.htm", "0A.htm", "0a.htm", "0b.htm", "2pic.gif", "2readme"}},
      {IndexingType::AllInSelectedFolder,
       {"0docs\\sub\\deep.htm", "0docs\\intro.html", "0Page_Files\\up.htm",
        "0page_files\\saved.htm", "1A.htm", "1a.htm", "1b.htm", "2pic.gif", "2readme"}},
      // The scan tests "_files" case-sensitively and excludes; the recomputation
      // that follows opening folds case and only unticks.
      {IndexingType::AllWithoutFiles,
       {"1docs\\sub\\deep.htm", "1docs\\intro.html", "0Page_Files\\up.htm",
        "2page_files\\saved.htm", "1A.htm", "1a.htm", "1b.htm", "2pic.gif", "2readme"}},
      {IndexingType::All,
       {"1docs\\sub\\deep.htm", "1docs\\intro.html", "1Page_Files\\up.htm",
        "1page_files\\saved.htm", "1A.htm", "1a.htm", "1b.htm", "2pic.gif", "2readme"}},
  };
  for (const Case& c : cases) {
    Open(c.indexing);
    EXPECT_EQ(Scanned(), c.expected) << static_cast<int>(c.indexing);
    EXPECT_EQ(state.project.FileCount, 9);
  }
}

// A file without extension never matches, not even "*.*"; the filter change
// to "*.*" makes it eligible, and a "_files" file excluded at scan time too.
TEST_F(FolderScanTest, ReclassifyByType) {
  folder.Write("readme");
  folder.Write("page_files/img.gif");
  folder.Write("x.htm");
  Open(IndexingType::AllWithoutFiles, "*.*");
  EXPECT_EQ(Scanned(), (Lines{"2page_files\\img.gif", "2readme", "1x.htm"}));

  // The indexing type is recomputed after the filter: everything eligible is ticked.
  state.project.TypeFilter = "*.*";
  ReclassifyByType(state.project);
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\img.gif", "1readme", "1x.htm"}));

  state.project.TypeFilter = "*.gif;";
  ReclassifyByType(state.project);
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\img.gif", "2readme", "2x.htm"}));

  // With "Index Only Selected Files" the codes are left as the filter makes them.
  Open(IndexingType::OnlySelected, "*.htm;");
  state.project.TypeFilter = "*.*";
  ReclassifyByType(state.project);
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\img.gif", "0readme", "0x.htm"}));
}

// Folder items sit in natural order among their siblings.
TEST_F(FolderScanTest, FolderTreeInNaturalOrder) {
  for (const char* name : {"chapter10", "chapter2", "chapter1", "a10b", "a9b", "zeta"}) {
    folder.Write(std::string(name) + "/f.htm");
  }
  Open();
  const TreeItem* root = state.project.Folders.Root.get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Text, folder.path().filename().string());
  EXPECT_EQ(ChildTexts(root), (Lines{"a9b", "a10b", "chapter1", "chapter2", "chapter10", "zeta"}));
  EXPECT_EQ(root->Picture, 0);
  EXPECT_TRUE(root->Expanded);
}

// Links to folders are never entered (no loop), links to files are files,
// dangling links and pipes are left out, and so are names with a backslash or
// a line end, named in one warning.
TEST_F(FolderScanTest, LinksAndOddNames) {
  folder.Write("docs/a.htm");
  folder.Write("with space/q\"uote.htm");
  folder.Write("lat\xe9.htm");
  folder.Write("back\\slash.htm");
  std::filesystem::create_directory_symlink(folder.path(), folder.path() / "docs/loop");
  std::filesystem::create_symlink(folder.path() / "docs/a.htm", folder.path() / "alias.htm");
  std::filesystem::create_symlink(folder.path() / "gone.htm", folder.path() / "dangling.htm");
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.htm").c_str(), 0600), 0);
  folder.Write("line\nfeed.htm");
  folder.Write("carriage\rreturn/in.htm");
  Open(IndexingType::All);
  EXPECT_EQ(Scanned(),
            (Lines{"1docs\\a.htm", "1with space\\q\"uote.htm", "1alias.htm", "1lat\xe9.htm"}));
  // One warning names every name left out, line ends shown escaped.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ui.messages[0].text,
            "3 names were left out: a backslash, line feed or carriage return in a name cannot be "
            "indexed.\n  carriage\\rreturn\n  back\\slash.htm\n  line\\nfeed.htm");
}

// The temporaries of our atomic writes are never listed: those a killed run
// left behind and one a writer holds while the scan runs. Names that only
// look alike are the person's files.
TEST_F(FolderScanTest, LeavesOutWriterTemporaries) {
  for (const char* file : {"a.html", ".vtx-Ab12Cd", "docs/.vtx-000000", "page.html.vtx-tmp-Xy12Z9",
                           ".vtx-abc", ".vtx-abcdefg", ".vtx-ab.cde", "x.vtx-tmp-ab"}) {
    folder.Write(file);
  }
  ReplacementBatch batch;  // holds its temporary beside b.html until committed
  folder.Write("b.html", "old");
  ASSERT_FALSE(batch.Add(folder.Folder() + "b.html", "new"));
  Open(IndexingType::All, "*.*");
  Lines paths;
  for (const std::string& element : Scanned()) paths.push_back(element.substr(1));
  EXPECT_EQ(paths,
            (Lines{".vtx-ab.cde", ".vtx-abc", ".vtx-abcdefg", "a.html", "b.html", "x.vtx-tmp-ab"}));
  EXPECT_EQ(state.project.FileCount, 6);
  EXPECT_TRUE(batch.Commit().empty());
}

// A folder that cannot be read (no read or no search permission) is left out
// and named with the system's reason; the walk goes on past it.
TEST_F(FolderScanTest, UnreadableFoldersAreNamed) {
  folder.Write("closed/hidden.htm");
  folder.Write("shut/inner/deep.htm");
  folder.Write("open/a.htm");
  veltrix::testing::HandToUnprivilegedUser(folder.path());
  ASSERT_EQ(::chmod((folder.path() / "closed").c_str(), 0300), 0);  // not readable
  ASSERT_EQ(::chmod((folder.path() / "shut").c_str(), 0600), 0);    // not searchable
  veltrix::testing::RunUnprivileged([&] {
    Open(IndexingType::All);
    EXPECT_EQ(Scanned(), (Lines{"1open\\a.htm"}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages[0].text,
              "2 folders were left out: they could not be read.\n"
              "  closed\\: Permission denied\n  shut\\inner\\: Permission denied");
  });
  ::chmod((folder.path() / "closed").c_str(), 0700);
  ::chmod((folder.path() / "shut").c_str(), 0700);
}

// A folder that disappears between listing and recursion yields no entries.
TEST_F(FolderScanTest, FolderDeletedDuringScan) {
  for (int i = 0; i < 3; ++i) folder.Write("a/f" + std::to_string(i) + ".htm");
  folder.Write("b/gone.htm");
  folder.Write("top.htm");
  ui.onProcessEvents = [&] { std::filesystem::remove_all(folder.path() / "b"); };
  Open(IndexingType::All);
  EXPECT_EQ(Scanned(), (Lines{"1a\\f0.htm", "1a\\f1.htm", "1a\\f2.htm", "1top.htm"}));
}

// Events run after every 51 entries of a folder and at each folder's end;
// Escape then stops the scan and leaves no folder.
TEST_F(FolderScanTest, StopPollingAndStop) {
  for (int i = 0; i < 120; ++i) folder.Write("many/p" + std::to_string(i) + ".htm");
  Open(IndexingType::All);
  EXPECT_EQ(ui.processEventsCalls, 2 /* after 51 and 102 entries */ + 2 /* two folder ends */);
  EXPECT_EQ(ui.status[0], "Opened Folder: " + folder.Folder());

  ui.processEventsCalls = 0;
  ui.onProcessEvents = [&] { state.project.StopRequested = true; };
  Open(IndexingType::All);
  // The walk stops at the next entry; the parent folder still ends its walk.
  EXPECT_EQ(ui.processEventsCalls, 2);
  EXPECT_TRUE(Scanned().empty());
  EXPECT_EQ(state.project.Folders.Root, nullptr);
  EXPECT_FALSE(state.project.StopRequested);
  EXPECT_FALSE(state.Busy);
  EXPECT_EQ(ui.status[0], "Opened Folder: Folder is not selected");
  EXPECT_EQ(state.project.ProjectFolder, folder.Folder());
}

// The folder tree marks where selected files are; the shown folder is 0 or 2.
TEST_F(FolderScanTest, MarkFolderTreeAndCreateCommand) {
  folder.Write("docs/sub/deep.htm");
  folder.Write("other/o.htm");
  folder.Write("top.htm");
  Open();
  EXPECT_FALSE(state.commands.MenuEnabled(Command::CreateIndexingProject));
  const TreeItem* root = state.project.Folders.Root.get();
  const TreeItem* docs = root->Children[0].get();
  const TreeItem* sub = docs->Children[0].get();
  const TreeItem* other = root->Children[1].get();
  EXPECT_EQ((std::vector<std::int64_t>{root->Picture, docs->Picture, sub->Picture, other->Picture}),
            (std::vector<std::int64_t>{0, 1, 1, 1}));

  state.project.ScannedFiles[0][0] = '1';  // docs\sub\deep.htm
  MarkFolderTree(state.project);
  RefreshCommands(state);
  EXPECT_EQ((std::vector<std::int64_t>{root->Picture, docs->Picture, sub->Picture, other->Picture}),
            (std::vector<std::int64_t>{2, 3, 3, 1}));
  EXPECT_TRUE(state.commands.MenuEnabled(Command::CreateIndexingProject));
  EXPECT_TRUE(state.commands.ToolbarEnabled(Command::CreateIndexingProject));
}

// The folder dialog: Cancel changes nothing, a chosen folder is opened.
TEST_F(FolderScanTest, FolderDialog) {
  folder.Write("a.htm");
  EXPECT_FALSE(OpenFolderWithDialog(state));
  EXPECT_EQ(ui.dialogCaptions, (Lines{"Choose Folder"}));
  EXPECT_TRUE(state.project.ProjectFolder.empty());
  EXPECT_EQ(state.project.Folders.Root, nullptr);

  ui.dialogAnswers = {folder.Folder()};
  EXPECT_TRUE(OpenFolderWithDialog(state));
  EXPECT_EQ(state.project.ProjectFolder, folder.Folder());
  EXPECT_EQ(Scanned(), (Lines{"0a.htm"}));
  ASSERT_EQ(state.project.Files.Rows.size(), 1u);
  EXPECT_EQ(state.project.AddressText, folder.Folder());
  EXPECT_TRUE(state.project.AddressBarArmed);
}

// An empty folder opens with a childless root and nothing to create.
TEST_F(FolderScanTest, EmptyFolder) {
  Open(IndexingType::OnlySelected);
  EXPECT_TRUE(Scanned().empty());
  EXPECT_EQ(state.project.Folders.Root->Picture, 1);
  EXPECT_FALSE(state.commands.MenuEnabled(Command::CreateIndexingProject));
  EXPECT_EQ(state.project.AddressBar, (Lines{folder.Folder()}));
}

// Paths up to 64 characters are shown whole, longer ones by their last 66.
TEST(StatusPathText, ShortensLongPaths) {
  const std::string p64(64, 'a'), p65(65, 'b'), p100 = std::string(34, 'c') + std::string(66, 'd');
  EXPECT_EQ(StatusPathText("Opened Folder:", p64), "Opened Folder: " + p64);
  EXPECT_EQ(StatusPathText("Opened Folder:", p65), "Opened Folder: ..\\.." + p65);
  EXPECT_EQ(StatusPathText("File Path:", p100), "File Path: ..\\.." + std::string(66, 'd'));
}

TEST(TypeFilter, BoxesAndMatching) {
  TypeBoxes boxes;
  EXPECT_EQ(TypeFilterFromBoxes(boxes), "*.htm;*.html;");
  boxes[TypeBox::Text] = true;
  EXPECT_EQ(TypeFilterFromBoxes(boxes), "*.htm;*.html;*.txt;*.rtf;*.doc;*.xls;*.ppt;*.pdf;");
  boxes[TypeBox::AllTypes] = true;
  EXPECT_EQ(TypeFilterFromBoxes(boxes), "*.*");

  EXPECT_TRUE(MatchesTypeFilter("docs\\A.HTM", "*.htm;*.html;"));
  EXPECT_FALSE(MatchesTypeFilter("a.ht", "*.htm;*.html;"));
  EXPECT_FALSE(MatchesTypeFilter("my.dir\\readme", "*.*"));
  EXPECT_TRUE(MatchesTypeFilter("x.tar.gz", "*.*"));
}

}  // namespace
}  // namespace veltrix
