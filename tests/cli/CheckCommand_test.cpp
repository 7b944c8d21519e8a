/*
 * Tests the check command by running the real command line in a temporary folder that holds two
 * pages, an empty settings file and an empty program folder. Each test generates, changes the
 * site, then checks. The exit code and the lines printed on stdout tell whether the written output
 * still matches the site.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "support/TempFolder.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

class CheckCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("settings.ini", "");
    temp_.MakeFolder("program");
    temp_.Write("site/a.html", "<html><title>Alpha</title><body>a</body></html>");
    temp_.Write("site/docs/b.html", "<html><title>Beta</title><body>b</body></html>");
  }

  // Builds the same arguments for every run: the program folder, the command, the site, titles
  // from TITLE, --yes, --quiet and the empty settings file. Caller options are appended last.
  int Run(const std::string& command, std::vector<std::string> extra = {}) {
    // The captured streams are cleared so each assertion sees only the latest run's output.
    out_.str("");
    err_.str("");
    std::vector<std::string> args = {"--program-folder",
                                     (root_ / "program").string(),
                                     command,
                                     Site(),
                                     "--titles",
                                     "title",
                                     "--yes",
                                     "--quiet",
                                     "--settings",
                                     (root_ / "settings.ini").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return cli::Run(args, out_, err_, cli::NoTerminal);
  }
  std::string Site() const { return (root_ / "site").string(); }

  veltrix::testing::TempFolder temp_;
  // This only works because temp_ is declared above root_, so the folder exists before its path is
  // taken. Swapping the two members would read a folder that is not yet built.
  const fs::path root_ = temp_.path();
  std::ostringstream out_, err_;
};

// Right after generate a check finds nothing, in every output kind and with
// navigation links; it writes nothing itself.
TEST_F(CheckCommandTest, UpToDateRightAfterGenerate) {
  for (const char* output : {"single", "frameset", "hhc", "hhc+page"}) {
    const std::vector<std::string> options = {"--output", output, "--links", "top,bottom"};
    // Before any generate, toc.html is absent, so check fails. For single output it reports that
    // with a "missing" line.
    EXPECT_EQ(Run("check", options), ExitError) << output;  // nothing written yet
    if (std::string(output) == "single") {
      EXPECT_NE(out_.str().find("missing toc.html\n"), std::string::npos) << out_.str();
    }
    ASSERT_EQ(Run("generate", options), ExitDone) << err_.str();
    const std::string page = temp_.Read("site/a.html");
    // Each output kind goes through check, generate, check. The second check must print nothing
    // and return ExitDone.
    EXPECT_EQ(Run("check", options), ExitDone) << output << "\n" << out_.str() << err_.str();
    EXPECT_EQ(out_.str(), "");
    // Check only compares. The page generate rebuilt stays byte for byte the same.
    EXPECT_EQ(temp_.Read("site/a.html"), page);
  }
}

// Each way a site changes is named, and makes the check fail.
TEST_F(CheckCommandTest, NamesWhatChanged) {
  const std::vector<std::string> links = {"--links", "top"};
  ASSERT_EQ(Run("generate", links), ExitDone) << err_.str();

  // Adding a page changes three things that check reports separately: the new file, the contents
  // page and the page before it in navigation order.
  temp_.Write("site/c.html", "<html><title>Gamma</title><body>c</body></html>");
  EXPECT_EQ(Run("check", links), ExitError);
  EXPECT_NE(out_.str().find("added c.html\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("changed toc.html\n"), std::string::npos) << out_.str();
  // The page before the new one gets a new Next link.
  EXPECT_NE(out_.str().find("links a.html\n"), std::string::npos) << out_.str();
  ASSERT_EQ(Run("generate", links), ExitDone) << err_.str();

  // Names are relative to the site and use forward slashes, as "docs/b.html" shows.
  fs::remove(root_ / "site" / "docs" / "b.html");
  EXPECT_EQ(Run("check", links), ExitError);
  EXPECT_NE(out_.str().find("gone docs/b.html\n"), std::string::npos) << out_.str();
  ASSERT_EQ(Run("generate", links), ExitDone) << err_.str();

  // A new title alone changes toc.html and a.html's links, but no file is reported as added.
  temp_.Write("site/a.html", "<html><title>Alpha two</title><body>a</body></html>");
  EXPECT_EQ(Run("check", links), ExitError);
  EXPECT_NE(out_.str().find("changed toc.html\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("links a.html\n"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("added"), std::string::npos) << out_.str();

  // An unknown option is a usage error (ExitUsage), not a failed check.
  EXPECT_EQ(Run("check", {"--bogus"}), ExitUsage);
}

}  // namespace
}  // namespace veltrix::cli
