#include "platform/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "support/ChildProcess.h"
#include "support/DeepFolder.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

std::size_t EntriesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// A page name up to the system's limit fits, temporary included; a name past
// it fails with the system's reason and leaves nothing; a path past the path
// limit is reached.
TEST(AtomicReplacement, NamesAndPathsAtTheLimits) {
  testing::TempFolder folder;
  const std::string longest(NAME_MAX - 5, 'n');
  for (const std::string& name :
       {longest + ".html", std::string(241, 'p') + ".htm", std::string("a")}) {
    folder.Write(name, "old");
    EXPECT_FALSE(ReplaceFileAtomically(folder.Folder() + name, "new")) << name.size();
    EXPECT_EQ(folder.Read(name), "new") << name.size();
  }
  EXPECT_EQ(ReplaceFileAtomically(folder.Folder() + longest + "x.html", "new"),
            std::errc::filename_too_long);

  EXPECT_EQ(EntriesIn(folder.path()), 3u);

  testing::DeepFolder deep(folder.Folder(), PATH_MAX);
  ASSERT_TRUE(deep.Made());
  deep.Write("p.htm", "old");
  const std::string page = folder.Folder() + deep.Native() + "p.htm";
  EXPECT_FALSE(ReplaceFileAtomically(page, "new"));
  EXPECT_EQ(deep.Read("p.htm"), "new");
  EXPECT_EQ(deep.Names(), std::vector<std::string>{"p.htm"});
  EXPECT_EQ(ReplaceFileAtomically(folder.Folder() + deep.Native() + longest + "x.html", "new"),
            std::errc::filename_too_long);
}

// Paths past the system's path limit are read, checked and opened as any
// other; a missing one is missing, a name past the name limit is too long.
TEST(OpenPath, PastThePathLimit) {
  testing::TempFolder folder;
  testing::DeepFolder deep(folder.Folder(), 2 * PATH_MAX);
  ASSERT_TRUE(deep.Made());
  deep.Write("p.htm", "deep bytes");
  const std::string path = folder.Folder() + deep.Native();
  std::string bytes;
  std::error_code error;
  EXPECT_TRUE(ReadWholeFile(path + "p.htm", bytes, error));
  EXPECT_EQ(bytes, "deep bytes");
  EXPECT_TRUE(FileExists(path + "p.htm"));
  EXPECT_TRUE(DirectoryExists(path));
  EXPECT_FALSE(FileExists(path));
  EXPECT_FALSE(ReadWholeFile(path + "missing.htm", bytes, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(ReadWholeFile(path + std::string(NAME_MAX + 1, 'n'), bytes, error));
  EXPECT_EQ(error, std::errc::filename_too_long);
  const std::string oneLongName = folder.Folder() + std::string(PATH_MAX, 'n');
  EXPECT_EQ(OpenPath(oneLongName, O_RDONLY), -1);
  EXPECT_EQ(errno, ENAMETOOLONG);
  // A link in the way is followed as the system follows it in a whole path.
  fs::create_directory_symlink(folder.path(), folder.path() / "back");
  EXPECT_TRUE(FileExists(folder.Folder() + "back/" + deep.Native() + "p.htm"));
}

// The old file's mode stays, and so do its owner and group when root
// replaces it; a new file gets the usual mode under the umask.
TEST(AtomicReplacement, KeepsModeOwnerAndGroup) {
  testing::TempFolder folder;
  const std::string page = folder.Write("p.htm", "old").string();
  ASSERT_EQ(::chmod(page.c_str(), 0640), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(page.c_str(), testing::kUnprivilegedUser, testing::kUnprivilegedGroup), 0);
  }
  ASSERT_FALSE(ReplaceFileAtomically(page, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(page.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_uid, root ? testing::kUnprivilegedUser : ::geteuid());
  EXPECT_EQ(info.st_gid, root ? testing::kUnprivilegedGroup : ::getegid());

  const mode_t mask = ::umask(022);
  ASSERT_FALSE(ReplaceFileAtomically(folder.Folder() + "new.htm", "x"));
  ::umask(mask);
  ASSERT_EQ(::stat((folder.Folder() + "new.htm").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A write that fails half way (here the file size limit; on a full disk the
// same path) keeps the old bytes, removes the temporary and tells why.
TEST(AtomicReplacement, FailedWriteKeepsTheOldFile) {
  testing::TempFolder folder;
  const std::string page = folder.Write("p.htm", "old").string();
  testing::RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_EQ(ReplaceFileAtomically(page, std::string(10000, 'x')), std::errc::file_too_large);
  });
  EXPECT_EQ(folder.Read("p.htm"), "old");
  EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

// Temporaries a killed writer left (both name forms) go; one a live writer
// holds, links and names that only look alike stay.
TEST(AtomicReplacement, RemovesStaleTemporariesOnly) {
  testing::TempFolder folder;
  folder.Write(".vtx-a1B2c3", "killed");
  folder.Write("p.htm.vtx-tmp-Xy12ab", "killed by an earlier version");
  folder.Write(".vtx-held12", "being written");
  folder.Write(".vtx-notes", "a person's");
  folder.Write(".vtx-abc-12", "a person's");
  folder.Write("other.vtx-tmp-", "a person's");
  fs::create_symlink(folder.path() / ".vtx-notes", folder.path() / ".vtx-link12");
  const int held = ::open((folder.path() / ".vtx-held12").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(RemoveStaleTemporaries(folder.Folder()), 2);
  ::close(held);
  EXPECT_FALSE(fs::exists(folder.path() / ".vtx-a1B2c3"));
  EXPECT_FALSE(fs::exists(folder.path() / "p.htm.vtx-tmp-Xy12ab"));
  EXPECT_EQ(EntriesIn(folder.path()), 5u);
  EXPECT_EQ(RemoveStaleTemporaries(folder.Folder()), 1);  // no longer held
}

// Reading tells why it failed.
TEST(ReadWholeFile, Reasons) {
  testing::TempFolder folder;
  folder.MakeFolder("dir");
  std::string bytes;
  std::error_code error;
  EXPECT_FALSE(ReadWholeFile(folder.Folder() + "missing", bytes, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(ReadWholeFile(folder.Folder() + "dir", bytes, error));
  EXPECT_EQ(error, std::errc::not_supported);
  folder.Write("f", "bytes");
  EXPECT_TRUE(ReadWholeFile(folder.Folder() + "f", bytes, error));
  EXPECT_FALSE(error);
  EXPECT_EQ(bytes, "bytes");
}

}  // namespace
}  // namespace veltrix
