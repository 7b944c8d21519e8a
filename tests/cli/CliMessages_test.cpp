#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "support/TempFolder.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

// What veltrix-cli tells a person, word for word.
class CliMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("program/Images/11.gif", "gif");
    temp_.Write("site/a.html", "<html><body>A</body></html>\n");
    temp_.Write("site/docs/b.html", "<html><body>B</body></html>\n");
  }
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), {"--program-folder", (root_ / "program").string()});
    return cli::Run(args, out_, err_, cli::NoTerminal);
  }
  std::string Site() const { return (root_ / "site").string(); }

  testing::TempFolder temp_;
  const fs::path root_ = temp_.path();
  std::ostringstream out_, err_;
};

constexpr const char* kUsageHint = "Run 'veltrix-cli --help' for usage.\n";

// A mistyped command names the closest one; a word far from all names none.
TEST_F(CliMessagesTest, UnknownCommandNamesTheClosest) {
  EXPECT_EQ(Run({"genrate", Site()}), ExitUsage);
  EXPECT_EQ(err_.str(),
            std::string("veltrix-cli: unknown command \"genrate\"; did you mean \"generate\"?\n") +
                kUsageHint);
  EXPECT_EQ(Run({"clear-link", Site()}), ExitUsage);
  EXPECT_NE(err_.str().find("did you mean \"clear-links\"?"), std::string::npos);
  EXPECT_EQ(Run({"frobnicate"}), ExitUsage);
  EXPECT_EQ(err_.str(), std::string("veltrix-cli: unknown command \"frobnicate\"\n") + kUsageHint);
  EXPECT_EQ(out_.str(), "");
}

// A file where a folder is expected, and a folder without a file of the
// chosen types, say so.
TEST_F(CliMessagesTest, WrongOrEmptySource) {
  const std::string page = Site() + "/a.html";
  EXPECT_EQ(Run({"scan", page}), ExitError);
  EXPECT_EQ(err_.str(), "veltrix-cli: " + page + " is a file; this command takes a folder\n");
  EXPECT_EQ(Run({"generate", page}), ExitError);
  EXPECT_EQ(err_.str(), "veltrix-cli: " + page +
                            " is a file; generate takes a folder or a .vtx project file\n");

  temp_.Write("notes/readme.txt", "text");
  const std::string notes = (root_ / "notes").string();
  EXPECT_EQ(Run({"generate", notes}), ExitError);
  EXPECT_EQ(err_.str(), "veltrix-cli: no file of the types *.htm;*.html; in " + notes +
                            testing::TempFolder::Separator() + " (--types chooses others)\n");
  EXPECT_FALSE(fs::exists(root_ / "notes" / "toc.html"));
}

// A completed generate names every file it wrote and the pages it rebuilt on
// stderr; stdout keeps the output's path alone. --quiet drops both.
TEST_F(CliMessagesTest, GenerateSummarisesItsWork) {
  ASSERT_EQ(Run({"generate", Site(), "--links", "top"}), ExitDone) << err_.str();
  EXPECT_EQ(err_.str(), testing::TempFolder::Native("veltrix-cli: wrote toc.html, toc_files/ in ") +
                            Site() + testing::TempFolder::Separator() + "; rebuilt 2 pages\n");
  EXPECT_EQ(out_.str(), Site() + testing::TempFolder::Native("/toc.html\n"));

  ASSERT_EQ(Run({"generate", Site(), "--output", "hhc", "--quiet"}), ExitDone);
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(out_.str(), "");
}

// A write that fails names the file and the system's reason, and exits 1.
TEST_F(CliMessagesTest, WriteFailureNamesFileAndReason) {
  fs::create_directories(root_ / "site" / "toc.html");
  EXPECT_EQ(Run({"generate", Site(), "--quiet"}), ExitError);
  EXPECT_EQ(err_.str(), "This file cannot be saved!\nCannot write \"" + Site() +
                            testing::TempFolder::Native("/toc.html\": Is a directory\n"));
}

// --quiet turns off progress only: a project file that cannot be loaded is
// still named on stderr.
TEST_F(CliMessagesTest, QuietStillNamesFailures) {
  temp_.Write("bad.vtx", "not a project\r\n");
  const std::string bad = (root_ / "bad.vtx").string();
  EXPECT_EQ(Run({"generate", bad, "--quiet"}), ExitError);
  EXPECT_EQ(err_.str(), "File with filename \"" + bad + "\" cannot be loaded!\n");
}

// Nothing is deleted or asked before every check of the run has passed: a
// run without a selected file or with an unknown --select fails (exit 1)
// without a question, and the earlier index keeps its files folder.
TEST_F(CliMessagesTest, ChecksBeforeAskingOrDeleting) {
  ASSERT_EQ(Run({"generate", Site(), "--quiet"}), ExitDone);
  ASSERT_TRUE(fs::exists(root_ / "site" / "toc_files" / "11.gif"));
  const std::string page = temp_.Read("site/toc.html");

  EXPECT_EQ(Run({"generate", Site(), "--indexing", "selected", "--yes"}), ExitError);
  EXPECT_NE(err_.str().find("but none selected"), std::string::npos) << err_.str();
  EXPECT_EQ(Run({"generate", Site(), "--select", "nothere.html", "--links", "top"}), ExitError);
  EXPECT_EQ(err_.str(), "veltrix-cli: --select: no scanned file nothere.html\n");

  EXPECT_EQ(temp_.Read("site/toc.html"), page);
  EXPECT_TRUE(fs::exists(root_ / "site" / "toc_files" / "11.gif"));
  EXPECT_EQ(temp_.Read("site/a.html"), "<html><body>A</body></html>\n");

  // The question comes after those checks; a No still changes nothing.
  EXPECT_EQ(Run({"generate", Site(), "--links", "top"}), ExitAnsweredNo);
  EXPECT_EQ(err_.str(),
            "File with filename \"toc.html\" already exists. Do you want to overwrite it? (no "
            "terminal: answered No; --yes answers Yes)\n");
  EXPECT_TRUE(fs::exists(root_ / "site" / "toc_files" / "11.gif"));
  EXPECT_EQ(temp_.Read("site/a.html"), "<html><body>A</body></html>\n");
}

// Lines of a project file that cannot be taken are counted on stderr, also
// with --quiet: they are entries left behind, not progress.
TEST_F(CliMessagesTest, CountsSkippedProjectLines) {
  temp_.Write("p.vtx", "[Veltrix Project]\r\n1" + Site() + "\r\na.html,10,A\r\nno commas\r\n" +
                           "..\\up.html,10,Up\r\n");
  EXPECT_EQ(Run({"generate", (root_ / "p.vtx").string(), "--quiet"}), ExitDone) << err_.str();
  EXPECT_EQ(err_.str(),
            "2 lines of the project file were skipped: they have fewer than two commas or a path "
            "leading out of the project folder.\n");
}

// An output name leading out of the folder is refused as an empty one is;
// the person's files beside the folder stay.
TEST_F(CliMessagesTest, RefusesOutputNamesOutsideTheFolder) {
  temp_.Write("Article.html", "mine");
  temp_.Write("Article_files/photo.jpg", "photo");
  EXPECT_EQ(Run({"generate", Site(), "--set", "IndexFileName=../Article.html", "--yes"}),
            ExitError);
  EXPECT_EQ(err_.str(), "Name of Index File is not specified!\n");
  EXPECT_EQ(Run({"generate", Site(), "--output", "hhc", "--set", "HhcFileName=../../x", "--yes"}),
            ExitError);
  EXPECT_EQ(err_.str(), "Name of HHC File is not specified!\n");
  EXPECT_EQ(temp_.Read("Article.html"), "mine");
  EXPECT_TRUE(fs::exists(root_ / "Article_files" / "photo.jpg"));
  EXPECT_FALSE(fs::exists(root_ / "site" / "toc.html"));
}

// Every command takes --quiet; an option a command does not take is refused
// with a message naming only that option and the commands that take it.
TEST_F(CliMessagesTest, QuietEverywhereAndRefusedOptionsNamed) {
  const std::string project = (root_ / "p.vtx").string();
  const std::vector<std::string> quietRuns[] = {
      {"scan", Site(), "--quiet"},     {"create", Site(), "-o", project, "--quiet"},
      {"generate", Site(), "--quiet"}, {"clear-links", Site(), "--quiet"},
      {"settings", "--quiet"},
  };
  for (const auto& args : quietRuns) {
    EXPECT_EQ(Run(args), ExitDone) << args[0] << ": " << err_.str();
  }

  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"scan", Site(), "--yes"}, "--yes is taken only by generate and check"},
      {{"clear-links", "--types", "all", Site()},
       "--types is taken only by scan, create, generate and check"},
      {{"settings", "--caption=Guide"}, "--caption is taken only by generate and check"},
      {{"scan", Site(), "-o", "x.vtx"}, "-o is taken only by create"},
      {{"generate", Site(), "-ox.vtx"}, "-o is taken only by create"},
      {{"create", Site(), "-o", "f.vtx", "--links", "none"},
       "--links is taken only by generate, check and settings"},
      {{"scan", "--settings", "a.ini", Site()},
       "--settings is taken only by create, generate, check and settings"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), ExitUsage) << c.message;
    EXPECT_EQ(err_.str(), "veltrix-cli: " + c.message + "\n" + kUsageHint);
  }
  EXPECT_FALSE(fs::exists(root_ / "site" / "toc.html.vtx"));
}

// Each command's --help shows its own options; --version the version.
TEST_F(CliMessagesTest, HelpPerCommandAndVersion) {
  struct Case {
    std::string command;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  };
  const Case cases[] = {
      {"scan",
       {"--types", "--indexing", "--select", "--output", "--quiet",
        "selected  only the files named by "
        "--select"},
       {"--caption", "--yes", "--links", "--set", "  -o "}},
      {"generate",
       {"--types", "--titles", "--set", "--settings", "--links", "--link-style", "--caption",
        "--yes", "--quiet", "no-files  every file of the chosen types except those"},
       {" -o "}},
      {"create", {"--types", "--titles", "-o"}, {"--caption", "--links", "--yes"}},
      {"clear-links", {"--quiet"}, {"--types", "--set", "--indexing"}},
      {"settings", {"--set", "--settings", "--links", "--quiet"}, {"--types", "--yes"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run({c.command, "--help"}), ExitDone) << c.command;
    const std::string help = out_.str();
    for (const std::string& option : c.shown) {
      EXPECT_NE(help.find(option), std::string::npos) << c.command << " lacks " << option;
    }
    for (const std::string& option : c.hidden) {
      EXPECT_EQ(help.find(option), std::string::npos) << c.command << " shows " << option;
    }
  }
  EXPECT_EQ(Run({"--help"}), ExitDone);
  for (const char* word : {"scan", "create", "generate", "clear-links", "settings", "--version"}) {
    EXPECT_NE(out_.str().find(word), std::string::npos) << word;
  }

  EXPECT_EQ(Run({"--version"}), ExitDone);
  EXPECT_TRUE(out_.str().starts_with("veltrix-cli ")) << out_.str();
  EXPECT_EQ(out_.str().find("unknown"), std::string::npos);
  EXPECT_EQ(out_.str().back(), '\n');
}

}  // namespace
}  // namespace veltrix::cli
