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
  const std::string root = folder.Root();
  EXPECT_EQ(WritePageInPlace(folder.PathOf("sub/p.htm"), "new", root), PageWriteResult::Written);
  EXPECT_EQ(folder.Read("sub/p.htm"), "new");

  fs::rename(folder.PathOf("sub"), folder.PathOf("real"));
  fs::create_directory_symlink(outside.Root(), folder.PathOf("sub"));
  EXPECT_EQ(WritePageInPlace(folder.PathOf("sub/p.htm"), "changed", root),
            PageWriteResult::Skipped);
  EXPECT_EQ(outside.Read("p.htm"), "outside");

  fs::remove(folder.PathOf("sub"));
  fs::create_directory_symlink(folder.PathOf("real"), folder.PathOf("sub"));
  EXPECT_EQ(WritePageInPlace(folder.PathOf("sub/p.htm"), "through", root),
            PageWriteResult::Written);
  EXPECT_EQ(folder.Read("real/p.htm"), "through");
  EXPECT_TRUE(fs::is_symlink(folder.PathOf("sub")));

  EXPECT_EQ(WritePageInPlace(folder.PathOf("missing.htm"), "x", root), PageWriteResult::Skipped);
  EXPECT_FALSE(fs::exists(folder.PathOf("missing.htm")));
  EXPECT_EQ(WritePageInPlace(outside.PathOf("p.htm"), "x", root), PageWriteResult::Skipped);
  EXPECT_EQ(WritePageInPlace(folder.PathOf("real"), "x", root), PageWriteResult::Skipped);
}

}  // namespace
}  // namespace veltrix
