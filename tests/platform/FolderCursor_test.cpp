#include "platform/FolderCursor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace veltrix {
namespace {

// Files of several folders, in and out of order, through one cursor: sizes,
// contents, and -1 / false for what is not a readable regular file.
TEST(FolderCursor, SizesAndReadsAcrossFolders) {
  testing::TempFolder folder;
  folder.Write("top.htm", "12345");
  folder.Write("a/b/deep.htm", "abc");
  folder.Write("a/other.htm", "");
  std::filesystem::create_symlink(folder.path() / "top.htm", folder.path() / "a/link.htm");
  ASSERT_EQ(::mkfifo((folder.path() / "a/pipe.htm").c_str(), 0600), 0);

  FolderCursor cursor(folder.Folder());
  EXPECT_EQ(cursor.FileSize("top.htm"), 5);
  EXPECT_EQ(cursor.FileSize("a\\b\\deep.htm"), 3);
  EXPECT_EQ(cursor.FileSize("a\\other.htm"), 0);
  EXPECT_EQ(cursor.FileSize("a\\link.htm"), 5);
  EXPECT_EQ(cursor.FileSize("a\\pipe.htm"), -1);
  EXPECT_EQ(cursor.FileSize("a\\missing.htm"), -1);
  EXPECT_EQ(cursor.FileSize("nofolder\\x.htm"), -1);
  EXPECT_EQ(cursor.FileSize("a\\b"), -1);  // a folder
  EXPECT_EQ(cursor.FileSize("a\\"), -1);
  EXPECT_EQ(cursor.FileSize("top.htm"), 5);  // back to the first folder

  // The listing answers exactly as the size check does, folder after folder.
  for (const char* path :
       {"top.htm", "a\\b\\deep.htm", "a\\other.htm", "a\\link.htm", "a\\pipe.htm", "a\\missing.htm",
        "nofolder\\x.htm", "a\\b", "a\\", "top.htm", "a\\b\\deep.htm"}) {
    EXPECT_EQ(cursor.HoldsFile(path), cursor.FileSize(path) >= 0) << path;
  }

  EXPECT_EQ(cursor.ReadFile("a\\b\\deep.htm"), "abc");
  EXPECT_EQ(cursor.ReadFile("a\\other.htm"), "");  // shorter than the read before
  EXPECT_EQ(cursor.ReadFile("a\\b\\deep.htm"), "abc");
  EXPECT_EQ(cursor.ReadFile("a\\pipe.htm"), std::nullopt);  // never waits for a writer
  EXPECT_EQ(cursor.ReadFile("a\\missing.htm"), std::nullopt);
}

}  // namespace
}  // namespace veltrix
