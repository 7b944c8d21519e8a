/*
 * Tests the removal of earlier navigation blocks from the HTML pages below a folder. The removal
 * first collects the eligible pages in listing order, with their byte sizes. It then rewrites each
 * page in turn, with the blocks cut out, moving the progress by bytes and polling for a stop
 * between pages. Fixture pages are built with the same top and bottom block builders the generator
 * uses, so a cleared page must equal its plain form exactly. The tests also cover symbolic links,
 * read-only files, unreadable folders and failed writes, which end in one error message and one
 * warning.
 */
#include "generate/LinkClearing.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "generate/NavigationBlock.h"
#include "generate/PageRebuildTestFolder.h"
#include "support/ChildProcess.h"
#include "support/RecordingUi.h"

namespace veltrix {
namespace {

const std::string kHead = "<html><head><title>Page</title></head>\n";
// Three link targets shared by every block, so the blocks differ only in position and alignment.
const NavigationTargets kTargets{"a.htm", "toc.html", "c.htm"};

// The page as it must look once every block is removed.
std::string Plain(const std::string& name) {
  return kHead + "<body>\n<p>" + name + "</p>\n</body></html>\n";
}

// Inserts a top block right after <body> and a bottom block before </body>, in any combination.
std::string WithBlocks(const std::string& name, bool top, bool bottom) {
  Settings settings;
  const NavigationStyle style = StyleFromSettings(settings, "toc", 0);
  return kHead + "<body>" + (top ? BuildTopBlock(kTargets, style, "left") : "") + "\n<p>" + name +
         "</p>\n" + (bottom ? BuildBottomBlock(kTargets, style, "right") : "") + "</body></html>\n";
}

class LinkClearingTest : public ::testing::Test {
 protected:
  testing::PageFolder folder;
  testing::RecordingUi ui;
  InterfaceStrings strings;
  // The stop flag is passed by reference; a test may set it from the event callback while the
  // removal runs.
  bool stop = false;
};

// Both, one or no block; pages at any depth, capital extensions, backslash names.
TEST_F(LinkClearingTest, ClearsPagesBelowTheFolder) {
  folder.Write("both.html", WithBlocks("both.html", true, true));
  folder.Write("top.HTM", WithBlocks("top.HTM", true, false));
  folder.Write("a/b/c/bottom.shtml", WithBlocks("bottom.shtml", false, true));
  folder.Write("back\\slash.htm", WithBlocks("back\\slash.htm", true, true));
  folder.Write("none.htm", Plain("none.htm"));
  folder.Write("notes.txt", WithBlocks("notes.txt", true, true));
  // A .txt file and a file without an extension hold blocks but must stay untouched, so the
  // extension decides eligibility, whatever the case.
  folder.Write("noext", WithBlocks("noext", true, true));
  // none.htm has nothing to remove; it stays aged only if it is never rewritten.
  folder.Age("none.htm");

  // Four pages changed: both, top, bottom and back\slash. A name containing a backslash is one
  // file here, not a folder path.
  EXPECT_EQ(ClearPreviouslyAddedLinks(ui, strings, folder.Root(), stop), 4);
  EXPECT_EQ(folder.Read("both.html"), Plain("both.html"));
  EXPECT_EQ(folder.Read("top.HTM"), Plain("top.HTM"));
  EXPECT_EQ(folder.Read("a/b/c/bottom.shtml"), Plain("bottom.shtml"));
  EXPECT_EQ(folder.Read("back\\slash.htm"), Plain("back\\slash.htm"));
  EXPECT_TRUE(folder.Aged("none.htm"));
  EXPECT_EQ(folder.Read("notes.txt"), WithBlocks("notes.txt", true, true));
  EXPECT_EQ(folder.Read("noext"), WithBlocks("noext", true, true));
  // Progress and its maximum return to 0 when the run ends.
  EXPECT_EQ(ui.progress, 0);
  EXPECT_EQ(ui.progressMaximum, 0);
  EXPECT_FALSE(ui.waitCursor);
}

// Pages in listing order (subfolders first), with their sizes; folder links not followed.
TEST_F(LinkClearingTest, CollectsDepthFirst) {
  testing::PageFolder outside;
  outside.Write("far.htm", "x");
  folder.Write("b.htm", "12345");
  folder.Write("A.html", "1");
  folder.Write("z/inner.htm", "12");
  // A linked folder is not descended into, but a linked file is collected under its own name.
  std::filesystem::create_symlink(outside.Root(), folder.PathOf("linked"));
  std::filesystem::create_symlink(outside.PathOf("far.htm"), folder.PathOf("far.htm"));

  std::vector<std::string> names;
  std::int64_t total = 0;
  for (const ClearablePage& page : CollectClearablePages(folder.Root())) {
    names.push_back(page.Path.substr(folder.Root().size()));
    total += page.Size;
  }
  // Subfolder z comes first, then "A.html" before "b.htm" in byte order; far.htm is the file link.
  EXPECT_EQ(names, (std::vector<std::string>{"z/inner.htm", "A.html", "b.htm", "far.htm"}));
  // Sizes 2, 1, 5 and 1 add up to 9; the linked file counts the size of its target.
  EXPECT_EQ(total, 9);
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(CollectClearablePages(folder.PathOf("missing")).empty());
}

// Stop after a page: that page is finished, the rest stay; progress moves by bytes.
TEST_F(LinkClearingTest, StopsAfterThePageInHand) {
  folder.Write("1.htm", WithBlocks("1", true, true));
  folder.Write("2.htm", WithBlocks("2", true, true));
  folder.Write("3.htm", WithBlocks("3", true, true));
  std::vector<std::int64_t> progress;
  // Records the progress at each poll and asks for a stop at the second poll.
  ui.onProcessEvents = [&] {
    progress.push_back(ui.progress);
    stop = progress.size() == 2;
  };
  // The page being rewritten when the stop arrives is finished, so two pages change and 3.htm
  // keeps its blocks.
  EXPECT_EQ(ClearPreviouslyAddedLinks(ui, strings, folder.Root(), stop), 2);
  EXPECT_EQ(folder.Read("2.htm"), Plain("2"));
  EXPECT_EQ(folder.Read("3.htm"), WithBlocks("3", true, true));
  const std::int64_t size = static_cast<std::int64_t>(WithBlocks("1", true, true).size());
  // Three equal pages total 3 × size bytes, and one progress step is a hundredth of that. For
  // example, pages of 1000 bytes give steps of 30, so the recorded progress is 33 and then 66.
  const std::int64_t step = 3 * size / 100;
  EXPECT_EQ(progress, (std::vector<std::int64_t>{size / step, 2 * size / step}));
}

// Links outside the folder and read-only pages are skipped; a link inside is written through.
TEST_F(LinkClearingTest, RespectsLinksAndPermissions) {
  testing::PageFolder outside;
  outside.Write("far.htm", WithBlocks("far", true, true));
  folder.Write("sub/real.htm", WithBlocks("real", true, true));
  folder.Write("locked.htm", WithBlocks("locked", true, true));
  std::filesystem::create_symlink(outside.PathOf("far.htm"), folder.PathOf("far.htm"));
  std::filesystem::create_symlink(folder.PathOf("sub/real.htm"), folder.PathOf("near.htm"));
  // Only the owner may read it, so the removal must skip it instead of failing.
  std::filesystem::permissions(folder.PathOf("locked.htm"), std::filesystem::perms::owner_read);

  // Only near.htm counts: it writes through to sub/real.htm, which is then found with nothing left
  // to remove.
  EXPECT_EQ(ClearPreviouslyAddedLinks(ui, strings, folder.Root(), stop),
            1);  // near.htm; then real.htm has none left
  EXPECT_EQ(outside.Read("far.htm"), WithBlocks("far", true, true));
  EXPECT_EQ(folder.Read("locked.htm"), WithBlocks("locked", true, true));
  EXPECT_EQ(folder.Read("sub/real.htm"), Plain("real"));
  // Writing through keeps near.htm a symbolic link rather than replacing it with a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.PathOf("near.htm")));
}

// Pages that cannot be written or read are named with the system's reason in
// one error; pages skipped on purpose are counted in one warning.
TEST_F(LinkClearingTest, ReportsWhatItCouldNotDo) {
  // Over 8000 bytes, so rewriting it exceeds the file size limit set below.
  const std::string big = WithBlocks(std::string(8000, 'b'), true, true);
  folder.Write("big.htm", big);
  folder.Write("small.htm", WithBlocks("small", true, false));
  folder.Write("locked.htm", WithBlocks("locked", true, true));
  folder.Write("shut/inside.htm", WithBlocks("inside", true, true));
  testing::HandToUnprivilegedUser(folder.path());
  // Runs as an unprivileged user so that the permission bits apply.
  testing::RunUnprivileged([&] {
    ::chmod(folder.PathOf("locked.htm").c_str(), 0444);
    ::chmod(folder.PathOf("shut").c_str(), 0600);  // listed, but nothing inside reachable
    ::signal(SIGXFSZ, SIG_IGN);
    // Files may grow to at most 4096 bytes. SIGXFSZ is ignored above, so an oversized write fails
    // with an error instead of ending the process.
    const rlimit limit{4096, 4096};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only small.htm is rewritten: shut/inside.htm cannot be read, big.htm cannot be written and
    // locked.htm is skipped.
    EXPECT_EQ(ClearPreviouslyAddedLinks(ui, strings, folder.Root(), stop), 1);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    // Read and write failures share one error message, in collection order (the subfolder first),
    // each with the system's reason text.
    EXPECT_EQ(ui.messages[0].text, "Cannot read \"" + folder.PathOf("shut/inside.htm") +
                                       "\": Permission denied\n" + "Cannot write \"" +
                                       folder.PathOf("big.htm") + "\": File too large");
    EXPECT_EQ(ui.messages[1].icon, MessageIcon::Warning);
    // The warning counts pages left unchanged on purpose and gives the reason.
    EXPECT_EQ(ui.messages[1].text, "1 page left unchanged: 1 without write permission");
    ::chmod(folder.PathOf("shut").c_str(), 0700);
  });
  // The failed write leaves big.htm with its original content.
  EXPECT_EQ(folder.Read("big.htm"), big);
  EXPECT_EQ(folder.Read("small.htm"), Plain("small"));
}

}  // namespace
}  // namespace veltrix
