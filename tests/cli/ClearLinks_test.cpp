/*
 * Tests clear-links on a folder of pages. It counts the pages whose navigation it removed, and it
 * reports a missing folder by its normalised absolute name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "generate/PageRebuildTestFolder.h"

namespace veltrix {
namespace {

// Holds the navigation block that generate writes, marked by an addtop comment. This is the part
// clear-links must remove.
const std::string kPage =
    "<html><head><title>Page</title></head>\n<body><DIV STYLE=\"text-align:left\"><!--addtop--> "
    "[ Previous ] [ Contents ] [ Next ]</DIV><HR SIZE=\"1\" "
    "COLOR=\"#000000\">\n<p>x</p>\n</body></html>\n";

// Prints the number of pages changed; the folder argument is made absolute and normalised.
TEST(ClearLinksCommand, PrintsPagesChanged) {
  testing::PageFolder folder;
  folder.Write("site/a.htm", kPage);
  folder.Write("site/sub/b.html", kPage);
  folder.Write("site/c.htm", "<html><body>nothing</body></html>");
  const auto previous = std::filesystem::current_path();
  // The working folder moves into site/sub, so the relative "../sub/./.." must resolve and
  // normalise back to site. It is restored before the assertions run.
  std::filesystem::current_path(folder.PathOf("site/sub"));
  std::ostringstream out, err;
  const int code = cli::Run({"clear-links", "../sub/./.."}, out, err, cli::NoTerminal);
  std::filesystem::current_path(previous);
  EXPECT_EQ(code, 0) << err.str();
  // a.htm and sub/b.html carry links and c.htm has none, so the count printed is 2.
  EXPECT_EQ(out.str(), "2\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(folder.Read("site/a.htm").find("addtop"), std::string::npos);
}

// A missing folder: string 143 with the normalised name on stderr, exit 1.
TEST(ClearLinksCommand, MissingFolder) {
  testing::PageFolder folder;
  std::ostringstream out, err;
  // "gone/../none" normalises to "none". The message adds a trailing separator and the exit code
  // is 1.
  EXPECT_EQ(cli::Run({"clear-links", folder.PathOf("gone/../none")}, out, err, cli::NoTerminal), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "Folder \"" + folder.PathOf("none") + folder.Separator() + "\" does not exist!\n");
}

}  // namespace
}  // namespace veltrix
