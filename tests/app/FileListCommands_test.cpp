#include "app/FileListCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/FolderCommands.h"
#include "project/FileList.h"
#include "project/FolderScan.h"
#include "support/FakeShellServices.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeShellServices;
using testing::RecordingUi;
using testing::TempFolder;

class FileListTest : public ::testing::Test {
 protected:
  RecordingUi ui;
  FakeShellServices shell;
  AppState state{ui};
  TempFolder folder;

  FileListTest() { state.shell = &shell; }

  void Open(IndexingType indexing = IndexingType::OnlySelected) {
    state.project.Indexing = indexing;
    OpenFolder(state, folder.Folder());
  }
  // The rows as "name" with "+" for a check and "~" for silver.
  Lines Rows() const {
    Lines rows;
    for (const FileListRow& row : state.project.Files.Rows) {
      rows.push_back((row.Checked ? "+" : "") + std::string(row.Silver ? "~" : "") + row.Name);
    }
    return rows;
  }
  std::size_t RowOf(const std::string& name) const {
    const auto& rows = state.project.Files.Rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].Name == name) return i;
    }
    ADD_FAILURE() << "no row " << name;
    return rows.size();
  }
  TreeItem* FolderItem(const std::string& text) const {
    for (auto& child : state.project.Folders.Root->Children) {
      if (child->Text == text) return child.get();
    }
    return nullptr;
  }
};

// The list shows the folder's own files in natural order, checked for "1",
// silver for "2"; scanned files gone from disk get no row.
TEST_F(FileListTest, RowsOfTheShownFolder) {
  for (const char* file :
       {"page10.htm", "page9.htm", "page1.htm", "notes.txt", "gone.htm", "sub/inner.htm"}) {
    folder.Write(file);
  }
  Open(IndexingType::AllInSelectedFolder);
  std::filesystem::remove(folder.path() / "gone.htm");
  shell.typeNameCalls = 0;
  ShowFolder(state, state.project.Folders.Root.get());
  EXPECT_EQ(Rows(), (Lines{"~notes.txt", "+page1.htm", "+page9.htm", "+page10.htm"}));
  EXPECT_EQ(state.project.Files.Rows[1].TypeName, "htm file");
  EXPECT_EQ(shell.typeNameCalls, 2);  // once per extension

  ShowFolder(state, FolderItem("sub"));
  EXPECT_EQ(Rows(), (Lines{"inner.htm"}));
  EXPECT_EQ(state.project.CurrentFolder, folder.Folder() + TempFolder::Native("sub/"));
  EXPECT_EQ(ui.status[0], "Opened Folder: " + folder.Folder() + TempFolder::Native("sub/"));
  EXPECT_EQ(state.project.Folders.Shown, FolderItem("sub"));
}

// Ticking flips "0" and "1", never "2"; it switches to "Index Only Selected
// Files", marks the folder tree and enables Create.
TEST_F(FileListTest, TickingAFile) {
  folder.Write("a.htm");
  folder.Write("b.gif");
  folder.Write("sub/c.htm");
  Open(IndexingType::All);
  EXPECT_EQ(Rows(), (Lines{"+a.htm", "~b.gif"}));

  ClickFileRow(state, RowOf("a.htm"), RowClick::CheckBox);
  EXPECT_EQ(Rows(), (Lines{"a.htm", "~b.gif"}));
  EXPECT_EQ(state.project.Indexing, IndexingType::OnlySelected);
  EXPECT_EQ(state.project.ScannedFiles, (Lines{"1sub\\c.htm", "0a.htm", "2b.gif"}));
  EXPECT_TRUE(state.commands.MenuEnabled(Command::CreateIndexingProject));
  EXPECT_EQ(state.project.Folders.Root->Picture, 2);

  state.project.Files.Current = RowOf("b.gif");
  FileListEnter(state);  // a "2" file is not toggled
  EXPECT_EQ(state.project.ScannedFiles[2], "2b.gif");
  ToggleFileSelection(state, RowOf("b.gif"));
  EXPECT_EQ(Rows(), (Lines{"a.htm", "~b.gif"}));
}

// Up and Down stop at the ends; a press in the folder tree disarms the file
// commands until the list is used again.
TEST_F(FileListTest, KeysAndFileCommandStates) {
  for (const char* file : {"a.htm", "b.htm", "c.htm"}) folder.Write(file);
  Open();
  EXPECT_FALSE(state.commands.MenuEnabled(Command::OpenFile));
  FileListStep(state, +1);
  EXPECT_EQ(state.project.Files.Current, 0u);
  EXPECT_TRUE(state.commands.MenuEnabled(Command::RenameFile));
  for (int i = 0; i < 5; ++i) FileListStep(state, +1);
  EXPECT_EQ(state.project.Files.Current, 2u);
  FolderTreePressed(state);
  EXPECT_FALSE(state.commands.MenuEnabled(Command::DeleteFile));
  for (int i = 0; i < 5; ++i) FileListStep(state, -1);
  EXPECT_EQ(state.project.Files.Current, 0u);
  EXPECT_TRUE(state.commands.MenuEnabled(Command::DeleteFile));
}

// Open goes through the shell and reports a failure with the path.
TEST_F(FileListTest, OpenReportsAShellFailure) {
  folder.Write("a.htm");
  Open();
  ClickFileRow(state, 0, RowClick::DoubleClick);
  EXPECT_EQ(shell.opened, (Lines{folder.Folder() + "a.htm"}));
  EXPECT_TRUE(ui.messages.empty());
  shell.openFails = true;
  OpenSelectedFile(state);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "File with filename \"" + folder.Folder() + "a.htm\" cannot be loaded!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
}

// A rename changes the file and its element (code kept); bad names, taken
// names and a refusing shell change nothing and say why.
TEST_F(FileListTest, RenameAndItsFailures) {
  folder.Write("a.htm");
  folder.Write("b.htm");
  Open();
  ToggleFileSelection(state, RowOf("a.htm"));

  struct Case {
    std::string name;
    RenameOutcome outcome;
    std::size_t messages;
  };
  const Case refused[] = {
      {"", RenameOutcome::Unchanged, 0},          {"a.htm", RenameOutcome::Unchanged, 0},
      {"x/y.htm", RenameOutcome::InvalidName, 1}, {"..", RenameOutcome::InvalidName, 1},
      {"b.htm", RenameOutcome::NameExists, 1},
  };
  for (const Case& c : refused) {
    ui.messages.clear();
    EXPECT_EQ(RenameFileRow(state, RowOf("a.htm"), c.name), c.outcome) << c.name;
    EXPECT_EQ(ui.messages.size(), c.messages) << c.name;
  }
  shell.renameFails = true;
  EXPECT_EQ(RenameFileRow(state, RowOf("a.htm"), "c.htm"), RenameOutcome::Failed);
  EXPECT_EQ(state.project.ScannedFiles, (Lines{"1a.htm", "0b.htm"}));

  shell.renameFails = false;
  EXPECT_EQ(RenameFileRow(state, RowOf("a.htm"), "c.htm"), RenameOutcome::Renamed);
  EXPECT_EQ(state.project.ScannedFiles, (Lines{"1c.htm", "0b.htm"}));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "c.htm"));
  EXPECT_EQ(Rows(), (Lines{"+c.htm", "b.htm"}));
}

// Delete asks first; Yes trashes the file and rescans, so earlier ticks give
// way to what the indexing type gives and the list shows the project folder.
TEST_F(FileListTest, DeleteAsksTrashesAndRescans) {
  folder.Write("a.htm");
  folder.Write("sub/b.htm");
  folder.Write("sub/c.htm");
  Open();
  ShowFolder(state, FolderItem("sub"));
  ToggleFileSelection(state, RowOf("c.htm"));
  state.project.Files.Current = RowOf("b.htm");

  ui.answers = {false};
  EXPECT_FALSE(DeleteSelectedFile(state));
  EXPECT_EQ(ui.questions.back(), "Are you sure you want to send \"b.htm\" to the Recycle Bin?");
  EXPECT_TRUE(shell.trashed.empty());

  ui.answers = {true};
  EXPECT_TRUE(DeleteSelectedFile(state));
  EXPECT_EQ(shell.trashed, (Lines{folder.Folder() + TempFolder::Native("sub/b.htm")}));
  EXPECT_EQ(state.project.ScannedFiles, (Lines{"0sub\\c.htm", "0a.htm"}));
  EXPECT_EQ(state.project.CurrentFolder, folder.Folder());
  EXPECT_EQ(Rows(), (Lines{"a.htm"}));

  shell.trashFails = true;
  state.project.Files.Current = 0;
  ui.answers = {true};
  EXPECT_FALSE(DeleteSelectedFile(state));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "This file cannot be deleted!");
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Error);
}

// While Busy the list ignores clicks and keys.
TEST_F(FileListTest, BusyIgnoresInput) {
  folder.Write("a.htm");
  Open();
  state.Busy = true;
  ClickFileRow(state, 0, RowClick::CheckBox);
  FileListStep(state, 1);
  EXPECT_EQ(state.project.ScannedFiles, (Lines{"0a.htm"}));
  EXPECT_FALSE(state.project.Files.Current);
}

}  // namespace
}  // namespace veltrix
