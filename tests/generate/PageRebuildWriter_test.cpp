#include <gtest/gtest.h>

#include <filesystem>

#include "generate/PageRebuildTestFolder.h"
#include "platform/PageWriter.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

// A folder swapped for a link to outside between two writes is noticed, however
// the writer remembers folders it resolved before; links inside are written through.
TEST(PageRebuildWriter, FolderSwappedForLinkOutside) {
  testing::PageFolder folder;
  testing::PageFolder outside;
  folder.Write("sub/p.htm", "old");
  outside.Write("p.htm", "outside");
  PageWriter writer(folder.Root());
  EXPECT_EQ(writer.Write(folder.PathOf("sub/p.htm"), "new").Result, PageWriteResult::Written);
  EXPECT_EQ(folder.Read("sub/p.htm"), "new");

  fs::rename(folder.PathOf("sub"), folder.PathOf("real"));
  fs::create_directory_symlink(outside.Root(), folder.PathOf("sub"));
  EXPECT_EQ(writer.Write(folder.PathOf("sub/p.htm"), "changed").Result, PageWriteResult::Skipped);
  EXPECT_EQ(outside.Read("p.htm"), "outside");

  fs::remove(folder.PathOf("sub"));
  fs::create_directory_symlink(folder.PathOf("real"), folder.PathOf("sub"));
  EXPECT_EQ(writer.Write(folder.PathOf("sub/p.htm"), "through").Result, PageWriteResult::Written);
  EXPECT_EQ(folder.Read("real/p.htm"), "through");
  EXPECT_TRUE(fs::is_symlink(folder.PathOf("sub")));

  EXPECT_EQ(writer.Write(folder.PathOf("missing.htm"), "x").Result, PageWriteResult::Skipped);
  EXPECT_FALSE(fs::exists(folder.PathOf("missing.htm")));
  EXPECT_EQ(writer.Write(outside.PathOf("p.htm"), "x").Result, PageWriteResult::Skipped);
  EXPECT_EQ(writer.Write(folder.PathOf("real"), "x").Result, PageWriteResult::Skipped);
  // Skips on purpose are counted by reason; a page gone meanwhile is none of them.
  const WriteProblems& problems = writer.Problems();
  EXPECT_TRUE(problems.Failures().empty());
  EXPECT_EQ(problems.Skipped(SkipReason::OutsideFolder), 2);
  EXPECT_EQ(problems.Skipped(SkipReason::NotRegularFile), 1);
  EXPECT_EQ(problems.SkipSummary(),
            "3 pages left unchanged: 2 reached through a link leading outside the folder, 1 not a "
            "regular file");
}

}  // namespace
}  // namespace veltrix
