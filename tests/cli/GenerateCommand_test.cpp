#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class GenerateCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("veltrix-cli-generate-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    Write(root_ / "program" / "Images" / "11.gif", "gif");
    Write(root_ / "site" / "a.html", "<html><title>Alpha</title></html>");
    Write(root_ / "site" / "docs" / "b.html", "<html><title>Beta</title></html>");
  }
  void TearDown() override { fs::remove_all(root_); }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), {"--program-folder", (root_ / "program").string()});
    return cli::Run(args, out_, err_, false, false);
  }
  std::string Site() const { return (root_ / "site").string(); }

  fs::path root_;
  std::ostringstream out_, err_;
};

// A folder is opened, indexed and written; stdout holds the output path alone.
TEST_F(GenerateCommandTest, WritesTheOutputAndPrintsItsPath) {
  EXPECT_EQ(Run({"generate", Site(), "--titles", "title", "--caption", "My Site"}), ExitDone)
      << err_.str();
  EXPECT_EQ(out_.str(), Site() + "/toc.html\n");
  std::ifstream in(root_ / "site" / "toc.html", std::ios::binary);
  const std::string page(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(page.find("<H1>My Site</H1>"), std::string::npos);
  EXPECT_NE(page.find(">Alpha</A></LI>"), std::string::npos);
  EXPECT_NE(page.find("<A HREF=\"docs/b.html\">"), std::string::npos);

  EXPECT_EQ(Run({"generate", Site(), "--output", "hhc", "--quiet"}), ExitDone) << err_.str();
  EXPECT_EQ(out_.str(), "");
  EXPECT_TRUE(fs::exists(root_ / "site" / "Table of Contents.hhc"));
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
  Write(root_ / "p.vtx",
        "[Veltrix Project]\r\n1" + Site() + "/\r\ndocs\\b.html,10,2docs\\Beta\r\n");
  EXPECT_EQ(Run({"generate", (root_ / "p.vtx").string(), "--output", "hhc"}), ExitDone)
      << err_.str();
  EXPECT_EQ(out_.str(), Site() + "/Table of Contents.hhc\n");
  std::ifstream in(root_ / "site" / "Table of Contents.hhc", std::ios::binary);
  const std::string hhc(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(hhc.find("<param name=\"Local\" value=\"docs\\b.html\">"), std::string::npos);
  EXPECT_EQ(hhc.find("a.html"), std::string::npos);
}

}  // namespace
}  // namespace veltrix::cli
