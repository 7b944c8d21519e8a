#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

class GenerateCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("program/Images/11.gif", "gif");
    temp_.Write("site/a.html", "<html><title>Alpha</title></html>");
    temp_.Write("site/docs/b.html", "<html><title>Beta</title></html>");
  }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), {"--program-folder", (root_ / "program").string()});
    return cli::Run(args, out_, err_, cli::NoTerminal);
  }
  std::string Site() const { return (root_ / "site").string(); }

  veltrix::testing::TempFolder temp_;
  const fs::path root_ = temp_.path();
  std::ostringstream out_, err_;
};

// A folder is opened, indexed and written; stdout holds the output path alone.
TEST_F(GenerateCommandTest, WritesTheOutputAndPrintsItsPath) {
  EXPECT_EQ(Run({"generate", Site(), "--titles", "title", "--caption", "My Site"}), ExitDone)
      << err_.str();
  EXPECT_EQ(out_.str(), Site() + "/toc.html\n");
  const std::string page = temp_.Read("site/toc.html");
  EXPECT_NE(page.find("<H1>My Site</H1>"), std::string::npos);
  EXPECT_NE(page.find(">Alpha</A></LI>"), std::string::npos);
  EXPECT_NE(page.find("<A HREF=\"docs/b.html\">"), std::string::npos);

  EXPECT_EQ(Run({"generate", Site(), "--output", "hhc", "--quiet"}), ExitDone) << err_.str();
  EXPECT_EQ(out_.str(), "");
  EXPECT_TRUE(fs::exists(root_ / "site" / "Table of Contents.hhc"));
}

// A page that cannot be rebuilt is named on stderr with the system's reason
// and fails the run; a page left alone on purpose is counted in a warning.
TEST_F(GenerateCommandTest, PagesThatCannotBeWrittenFailTheRun) {
  const std::string big = "<html><body>" + std::string(100000, 'b') + "</body></html>";
  temp_.Write("site/docs/b.html", big);
  temp_.Write("site/a.html", "<html><head><title>A</title></head><body>a</body></html>");
  temp_.Write("site/c.html", "<html><body>c</body></html>");
  ::chmod((root_ / "site/c.html").c_str(), 0444);
  veltrix::testing::RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{65536, 65536};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_EQ(Run({"generate", Site(), "--set", "AddLinksTop=1", "--quiet"}), ExitError);
    // --quiet silences progress only: the failure and the skipped page are told.
    EXPECT_EQ(err_.str(), "Cannot write \"" + Site() +
                              "/docs/b.html\": File too large\n"
                              "1 page left unchanged: 1 without write permission\n");
    EXPECT_EQ(Run({"generate", Site(), "--set", "AddLinksTop=1", "--yes"}), ExitError);
    EXPECT_NE(err_.str().find("1 page left unchanged: 1 without write permission\n"),
              std::string::npos);
  });
  EXPECT_EQ(temp_.Read("site/docs/b.html"), big);
  EXPECT_NE(temp_.Read("site/a.html").find("<!--addtop-->"), std::string::npos);
}

// Exit codes: an overwrite question answered No (no terminal, no --yes) is
// 3 and --yes answers it; a missing folder or a project file is 1.
TEST_F(GenerateCommandTest, ExitCodes) {
  ASSERT_EQ(Run({"generate", Site(), "--quiet"}), ExitDone);
  EXPECT_EQ(Run({"generate", Site()}), ExitAnsweredNo);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("already exists"), std::string::npos);
  EXPECT_EQ(Run({"generate", Site(), "--yes"}), ExitDone);

  EXPECT_EQ(Run({"generate", (root_ / "nowhere").string()}), ExitError);
  EXPECT_EQ(Run({"generate", (root_ / "missing.vtx").string()}), ExitError);
  EXPECT_NE(err_.str().find("missing.vtx"), std::string::npos);
  EXPECT_EQ(Run({"generate"}), ExitUsage);
}

// A project file is loaded and written out; --output changes its kind only.
TEST_F(GenerateCommandTest, GeneratesFromAProjectFile) {
  temp_.Write("p.vtx", "[Veltrix Project]\r\n1" + Site() + "/\r\ndocs\\b.html,10,2docs\\Beta\r\n");
  EXPECT_EQ(Run({"generate", (root_ / "p.vtx").string(), "--output", "hhc"}), ExitDone)
      << err_.str();
  EXPECT_EQ(out_.str(), Site() + "/Table of Contents.hhc\n");
  const std::string hhc = temp_.Read("site/Table of Contents.hhc");
  EXPECT_NE(hhc.find("<param name=\"Local\" value=\"docs\\b.html\">"), std::string::npos);
  EXPECT_EQ(hhc.find("a.html"), std::string::npos);
}

}  // namespace
}  // namespace veltrix::cli
