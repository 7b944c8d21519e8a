#include <gtest/gtest.h>

#include <filesystem>

#include "generate/PageRebuildTestFolder.h"
#include "generate/WriteReport.h"
#include "platform/PageWriter.h"
#include "support/DeepFolder.h"
#include "support/SystemNeeds.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

// A folder swapped for a link to outside between two writes is noticed, however
// the writer remembers folders it resolved before; links inside are written through.
TEST(PageRebuildWriter, FolderSwappedForLinkOutside) {
  VELTRIX_SKIP_WITHOUT(SymbolicLinks);
  testing::PageFolder folder;
  testing::PageFolder outside;
  folder.Write("sub/p.htm", "old");
  outside.Write("p.htm", "outside");
  PageWriter writer(folder.Root());
  EXPECT_EQ(writer.Write(folder.PathOf("sub/p.htm"), "new").Result, PageWriteResult::Written);
  writer.Commit();
  EXPECT_EQ(folder.Read("sub/p.htm"), "new");

  fs::rename(folder.PathOf("sub"), folder.PathOf("real"));
  fs::create_directory_symlink(outside.Root(), folder.PathOf("sub"));
  EXPECT_EQ(writer.Write(folder.PathOf("sub/p.htm"), "changed").Result, PageWriteResult::Skipped);
  EXPECT_EQ(outside.Read("p.htm"), "outside");

  fs::remove(folder.PathOf("sub"));
  fs::create_directory_symlink(folder.PathOf("real"), folder.PathOf("sub"));
  EXPECT_EQ(writer.Write(folder.PathOf("sub/p.htm"), "through").Result, PageWriteResult::Written);
  writer.Commit();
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
  EXPECT_EQ(WriteSkipSummary(problems, InterfaceStrings()),
            "3 pages left unchanged: 2 reached through a link leading outside the folder, 1 not a "
            "regular file");
}

// Written pages wait beside their old bytes until a commit puts them all in
// place; a read through the writer sees the new bytes; a page that cannot be
// put in place is named with the system's reason, its old file kept, and
// nothing is left behind.
TEST(PageRebuildWriter, PagesWaitForTheirCommit) {
  testing::PageFolder folder;
  folder.Write("a.htm", "old a");
  folder.Write("sub/b.htm", "old b");
  folder.Write("c.htm", "old c");
  PageWriter writer(folder.Root());
  for (const char* page : {"a.htm", "sub/b.htm", "c.htm"}) {
    EXPECT_EQ(writer.Write(folder.PathOf(page), std::string("new ") + page).Result,
              PageWriteResult::Written);
  }
  EXPECT_EQ(folder.Read("a.htm"), "old a");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), {}), 5);  // two waiting

  std::string bytes;
  std::error_code error;
  ASSERT_TRUE(writer.Read(folder.PathOf("a.htm"), bytes, error));
  EXPECT_EQ(bytes, "new a.htm");
  EXPECT_EQ(folder.Read("c.htm"), "new c.htm");  // the whole batch went in

  EXPECT_EQ(writer.Write(folder.PathOf("a.htm"), "newer a").Result, PageWriteResult::Written);
  fs::remove(folder.PathOf("a.htm"));
  folder.Write("a.htm/inside", "a folder now stands there");
  EXPECT_EQ(writer.Commit(), 1);
  ASSERT_EQ(writer.Problems().Failures().size(), 1u);
  EXPECT_EQ(WriteFailureText(writer.Problems(), InterfaceStrings()),
            "Cannot write \"" + folder.PathOf("a.htm") + "\": Is a directory");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), {}), 3);
  EXPECT_EQ(writer.Commit(), 0);
}

// A page deeper than the system's path limit is written in place like any
// other, and one outside the root at that depth is still refused.
TEST(PageRebuildWriter, PagesPastThePathLimit) {
  VELTRIX_SKIP_WITHOUT(FinalPathsPastThePathLimit);
  testing::PageFolder folder;
  testing::DeepFolder deep(folder.Root(), testing::DeepFolder::PastThePathLimit());
  ASSERT_TRUE(deep.Made());
  deep.Write("p.htm", "old");
  PageWriter writer(folder.Root());
  const std::string page = folder.Root() + deep.Native() + "p.htm";
  EXPECT_EQ(writer.Write(page, "new").Result, PageWriteResult::Written);
  EXPECT_EQ(writer.Commit(), 0);
  EXPECT_EQ(deep.Read("p.htm"), "new");
  EXPECT_EQ(deep.Names(), std::vector<std::string>{"p.htm"});
  std::string bytes;
  std::error_code error;
  EXPECT_TRUE(writer.Read(page, bytes, error));
  EXPECT_EQ(bytes, "new");

  PageWriter elsewhere(folder.PathOf("other"));
  folder.Write("other/x.htm", "x");
  EXPECT_EQ(elsewhere.Write(page, "x").Result, PageWriteResult::Skipped);
  EXPECT_EQ(deep.Read("p.htm"), "new");
}

}  // namespace
}  // namespace veltrix
