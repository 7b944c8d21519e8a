#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

class CreateCommandTest : public ::testing::Test {
 protected:
  CreateCommandTest() { temp.MakeFolder("site/docs"); }

  void Write(const std::string& relative, const std::string& bytes) { temp.Write(relative, bytes); }
  // Runs veltrix-cli with the temporary root as the current folder and an
  // empty program folder (no index.ini of a real run can reach the test).
  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--program-folder", (root / "program").string()});
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(root);
    const int code = cli::Run(args, out, err, cli::NoTerminal);
    std::filesystem::current_path(previous);
    return code;
  }

  testing::TempFolder temp;
  const std::filesystem::path root = temp.path();
  std::ostringstream out, err;
};

// Folder to project file: natural order, page titles, the folder written
// absolute, -o relative to the current folder.
TEST_F(CreateCommandTest, WritesTheProjectFile) {
  Write("site/docs/page10.htm", "<html><title>Ten</title></html>");
  Write("site/docs/page2.htm", "<html>untitled</html>");
  Write("site/logo.gif", "GIF89a");
  Write("site/index.html", "<TITLE>Home</TITLE>");
  ASSERT_EQ(Run({"create", "site/docs/..", "-o", "out.vtx", "--titles", "title"}), 0) << err.str();
  std::string text;
  ASSERT_TRUE(ReadWholeFile((root / "out.vtx").string(), text));
  EXPECT_EQ(text, "[Veltrix Project]\r\n1" + (root / "site").string() +
                      testing::TempFolder::Separator() +
                      "\r\n"
                      "docs\\page2.htm,10,2docs\\page2.htm\r\n"
                      "docs\\page10.htm,10,2docs\\Ten\r\n"
                      "index.html,10,Home\r\n");
  EXPECT_EQ(out.str(), "");
}

// Nothing selected: the message on stderr, exit 1, no file.
TEST_F(CreateCommandTest, NothingSelected) {
  Write("site/a.htm", "x");
  EXPECT_EQ(Run({"create", "site", "-o", "out.vtx", "--indexing", "selected"}), 1);
  EXPECT_EQ(err.str(), "veltrix-cli: 1 file of the types *.htm;*.html; in " + root.string() +
                           testing::TempFolder::Native("/site/") +
                           ", but none selected (--indexing selected takes only the files "
                           "named by --select)\n");
  EXPECT_FALSE(std::filesystem::exists(root / "out.vtx"));
}

// A project file that cannot be written is an error, not a success.
TEST_F(CreateCommandTest, UnwritableOutput) {
  Write("site/a.htm", "x");
  EXPECT_EQ(Run({"create", "site", "-o", "missing/out.vtx"}), 1);
  EXPECT_EQ(err.str(), "veltrix-cli: cannot write " + (root / "missing" / "out.vtx").string() +
                           ": No such file or directory\n");
}

// A file name with a comma survives create and generate: the project file
// keeps its format and the loader finds the file.
TEST_F(CreateCommandTest, FileNameWithACommaRoundTrips) {
  Write("site/docs/a,b.html", "<html><title>Commas, too</title></html>");
  ASSERT_EQ(Run({"create", "site", "-o", "out.vtx", "--titles", "title"}), 0) << err.str();
  EXPECT_NE(temp.Read("out.vtx").find("\r\ndocs\\a,b.html,10,2docs\\Commas, too\r\n"),
            std::string::npos);
  ASSERT_EQ(Run({"generate", "out.vtx", "--quiet"}), 0) << err.str();
  EXPECT_NE(temp.Read("site/toc.html").find("<A HREF=\"docs/a,b.html\">Commas, too</A>"),
            std::string::npos);
}

}  // namespace
}  // namespace veltrix
