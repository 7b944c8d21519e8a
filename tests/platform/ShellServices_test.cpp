/*
 * Tests the file services the shell side offers: moving a file into a given trash folder, renaming
 * without replacing, and naming a file's type and icon by its extension. MoveToTrashFolder takes
 * the trash folder as an argument, so the whole test stays inside a temporary folder, and it files
 * each moved file under files/ with a matching .trashinfo record under info/.
 * PlatformShellServices returns the ShellServices object that the rename and naming tests share.
 */
#include "platform/ShellServices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using testing::TempFolder;

// The trash keeps the file with an info record of where it was; a second
// file of the same name gets its own slot.
TEST(ShellServicesTest, TrashKeepsFileAndOrigin) {
  TempFolder folder;
  // The trash sits inside the temporary folder and the test never creates it, so the call must
  // manage from a folder that does not exist yet.
  const std::string trash = folder.Folder() + "Trash/";
  // A space and a percent sign in the name show the escaping of the recorded path: the space
  // becomes %20 and the percent sign %25.
  const std::string first = folder.Write("docs/a b%.htm", "one").string();
  ASSERT_TRUE(MoveToTrashFolder(first, trash));
  EXPECT_FALSE(FileExists(first));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(trash + "files/a b%.htm", bytes));
  EXPECT_EQ(bytes, "one");
  std::string info;
  ASSERT_TRUE(ReadWholeFile(trash + "info/a b%.htm.trashinfo", info));
  // Comparing with rfind at position 0 checks only the start, because the DeletionDate value
  // depends on the clock.
  EXPECT_EQ(
      info.rfind("[Trash Info]\nPath=" + folder.Folder() + "docs/a%20b%25.htm\nDeletionDate=", 0),
      0u);

  // A second file of the same name takes the suffix ".2" on both its copy and its info record, so
  // the first one is kept.
  const std::string second = folder.Write("other/a b%.htm", "two").string();
  ASSERT_TRUE(MoveToTrashFolder(second, trash));
  ASSERT_TRUE(ReadWholeFile(trash + "files/a b%.htm.2", bytes));
  EXPECT_EQ(bytes, "two");
  EXPECT_TRUE(FileExists(trash + "info/a b%.htm.2.trashinfo"));

  // A missing source and a folder are both refused with false.
  EXPECT_FALSE(MoveToTrashFolder(folder.Folder() + "missing.htm", trash));
  EXPECT_FALSE(MoveToTrashFolder(folder.Folder() + "docs", trash));  // folders are not trashed
}

// A rename never replaces another file.
TEST(ShellServicesTest, RenameNeverReplaces) {
  TempFolder folder;
  ShellServices& shell = PlatformShellServices();
  const std::string a = folder.Write("a.htm", "a").string();
  const std::string b = folder.Write("b.htm", "b").string();
  // Renaming onto an existing file fails, and that file still holds its own bytes.
  EXPECT_FALSE(shell.RenameFile(a, b));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(b, bytes));
  EXPECT_EQ(bytes, "b");
  EXPECT_TRUE(shell.RenameFile(a, folder.Folder() + "c.htm"));
  EXPECT_FALSE(FileExists(a));
  EXPECT_TRUE(FileExists(folder.Folder() + "c.htm"));
}

TEST(ShellServicesTest, NamesByExtension) {
  ShellServices& shell = PlatformShellServices();
  // Extensions match regardless of case; an unknown one reads as its upper-case form plus " File",
  // and a dot in a folder name is not taken as an extension.
  EXPECT_EQ(shell.TypeName("/x/Page.HTM"), "HTML document");
  EXPECT_EQ(shell.IconName("/x/logo.png"), "image-x-generic");
  EXPECT_EQ(shell.TypeName("/x/data.xyz"), "XYZ File");
  EXPECT_EQ(shell.TypeName("/x.d/readme"), "File");
}

}  // namespace
}  // namespace veltrix
