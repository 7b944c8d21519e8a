/*
 * Checks EntryFileChecks, which answers whether an entry's path exists under a project folder by
 * listing folders, against FileExists on the path NativePath builds. The answers it has learned
 * are kept until Forget, so later changes on disk are not seen before then. Asking about a
 * different project folder gets a fresh answer.
 */
#include "project/EntryFileChecks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

// The listing-based answers agree with a plain check of each file, for the
// shapes of path an entry can have; later changes on disk are seen only
// after Forget.
TEST(EntryFileChecksTest, AgreesWithAPlainCheckUntilForgotten) {
  testing::TempFolder temp;
  temp.Write("a.htm");
  temp.Write("docs/b.htm");
  temp.Write("docs/deep/c.htm");
  temp.MakeFolder("docs/folder.htm");
  // A link to a file, a dangling link, a link to a folder and a named pipe: each must get the same
  // answer FileExists gives.
  std::filesystem::create_symlink(temp.path() / "a.htm", temp.path() / "docs/link.htm");
  std::filesystem::create_symlink(temp.path() / "none.htm", temp.path() / "docs/dangling.htm");
  std::filesystem::create_symlink(temp.path() / "docs", temp.path() / "docs/up.htm");
  ASSERT_EQ(::mkfifo((temp.path() / "docs/pipe.htm").c_str(), 0600), 0);
  const std::string folder = temp.Folder();
  // Entries use backslashes, with one slash-separated path, a name in another case, dot and
  // dot-dot parts, a trailing separator and an empty path.
  const char* paths[] = {"a.htm",
                         "A.HTM",
                         "missing.htm",
                         "docs\\b.htm",
                         "docs\\deep\\c.htm",
                         "docs/deep/c.htm",
                         "docs\\folder.htm",
                         "docs\\link.htm",
                         "docs\\dangling.htm",
                         "docs\\up.htm",
                         "docs\\pipe.htm",
                         "nowhere\\x.htm",
                         "docs\\",
                         "docs\\..\\a.htm",
                         "",
                         "docs\\.",
                         "docs\\deep\\..\\b.htm"};
  EntryFileChecks checks;
  for (const char* path : paths) {
    EXPECT_EQ(checks.Exists(folder, path), FileExists(NativePath(folder, path))) << path;
  }
  std::filesystem::remove(temp.path() / "a.htm");
  temp.Write("missing.htm");
  // With a.htm deleted and missing.htm written, the earlier answers still hold.
  EXPECT_TRUE(checks.Exists(folder, "a.htm"));
  EXPECT_FALSE(checks.Exists(folder, "missing.htm"));
  // Forget drops the learned listings, so the disk is read again.
  checks.Forget();
  EXPECT_FALSE(checks.Exists(folder, "a.htm"));
  EXPECT_TRUE(checks.Exists(folder, "missing.htm"));

  // Another project folder starts afresh.
  testing::TempFolder other;
  other.Write("a.htm");
  // a.htm was deleted from the first folder, so true here shows this folder is answered afresh.
  EXPECT_TRUE(checks.Exists(other.Folder(), "a.htm"));
}

}  // namespace
}  // namespace veltrix
