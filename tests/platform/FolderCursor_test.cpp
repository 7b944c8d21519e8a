#include "platform/FolderCursor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "support/ChildProcess.h"
#include "support/DeepFolder.h"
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

// Files past the system's path limit are found. A file the system will not
// look at tells why (a name too long, a folder without search permission);
// a missing file or folder is simply not there.
TEST(FolderCursor, TellsMissingFromOutOfReach) {
  testing::TempFolder folder;
  folder.Write("closed/p.htm", "x");
  folder.Write("open/p.htm", "x");
  ASSERT_EQ(::chmod((folder.path() / "closed").c_str(), 0600), 0);
  testing::HandToUnprivilegedUser(folder.path());
  testing::DeepFolder deep(folder.Folder(), PATH_MAX + 100);  // open to everyone
  ASSERT_TRUE(deep.Made());
  deep.Write("p.htm", "abc");
  const std::string tooLong(NAME_MAX + 1, 'n');

  testing::RunUnprivileged([&] {
    FolderCursor cursor(folder.Folder());
    std::error_code error;
    EXPECT_EQ(cursor.FileSize(deep.Relative() + "p.htm", error), 3);
    EXPECT_FALSE(error);
    EXPECT_TRUE(cursor.HoldsFile(deep.Relative() + "p.htm"));
    EXPECT_EQ(cursor.ReadFile(deep.Relative() + "p.htm"), "abc");
    struct Case {
      std::string path;
      std::errc reason;  // errc{} for a file simply not there
    };
    const Case cases[] = {
        {deep.Relative() + "gone.htm", std::errc{}},
        {"nofolder\\x.htm", std::errc{}},
        {"open\\p.htm\\x.htm", std::errc{}},
        {tooLong, std::errc::filename_too_long},
        {tooLong + "\\x.htm", std::errc::filename_too_long},
        {"closed\\p.htm", std::errc::permission_denied},
        {"open\\p.htm", std::errc{}},
    };
    for (const Case& c : cases) {
      const std::int64_t size = cursor.FileSize(c.path, error);
      if (c.reason == std::errc{}) {
        EXPECT_EQ(size, c.path == "open\\p.htm" ? 1 : -1) << c.path.substr(0, 40);
        EXPECT_FALSE(error) << c.path.substr(0, 40) << ": " << error.message();
      } else {
        EXPECT_EQ(size, -1);
        EXPECT_EQ(error, c.reason) << c.path.substr(0, 40) << ": " << error.message();
      }
    }
  });
}

}  // namespace
}  // namespace veltrix
