#include <gtest/gtest.h>

#include <sstream>

#include "cli/Cli.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

CliResult RunCli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = cli::Run(args, out, err, cli::NoTerminal);
  return {code, out.str(), err.str()};
}

class ScanCommandTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  void SetUp() override {
    for (const char* file :
         {"page10.htm", "page2.htm", "pic.gif", "docs/a.html", "x_files/s.htm"}) {
      folder.Write(file);
    }
  }
};

// scan prints ScannedFiles byte for byte, LF line ends; indexing defaults to "all".
TEST_F(ScanCommandTest, PrintsScannedFiles) {
  const auto result = RunCli({"scan", folder.path().string()});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.out, "1docs\\a.html\n1x_files\\s.htm\n1page10.htm\n1page2.htm\n2pic.gif\n");
}

// Options apply in order: types and indexing before the scan, --select after it.
TEST_F(ScanCommandTest, TypesIndexingAndSelect) {
  auto result =
      RunCli({"scan", "--types", "html,images", "--indexing", "no-files", folder.path().string()});
  // Excluded at scan time, a "_files" file stays excluded by the recomputation.
  EXPECT_EQ(result.out, "1docs\\a.html\n2x_files\\s.htm\n1page10.htm\n1page2.htm\n1pic.gif\n");

  result = RunCli({"scan", "--types", "*.gif;", "--indexing", "selected", "--select", "pic.gif",
                   "--select", "docs/a.html", folder.path().string() + "/docs/.."});
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out, "2docs\\a.html\n2x_files\\s.htm\n2page10.htm\n2page2.htm\n1pic.gif\n");
  EXPECT_NE(result.err.find("docs/a.html cannot be selected"), std::string::npos);

  // "*.*", the Filter dialog's answer for every file, is a mask list too.
  result = RunCli({"scan", "--types", "*.*", folder.path().string()});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.out, "1docs\\a.html\n1x_files\\s.htm\n1page10.htm\n1page2.htm\n1pic.gif\n");
}

struct FailureCase {
  std::vector<std::string> args;
  int code;
  std::string errContains;
};

// Bad input gives the contract's exit codes and a clear message.
TEST_F(ScanCommandTest, Failures) {
  const std::string dir = folder.path().string();
  const FailureCase cases[] = {
      {{"scan", "--types", "pictures", dir}, 2, "unknown type"},
      {{"scan", "--types", "*.gif;", "--output", "hhc", dir}, 2, "HTML files only"},
      {{"scan", "--types", "html,images", "--output", "hhc+page", dir}, 2, "HTML files only"},
      {{"scan", "--indexing", "some", dir}, 2, "--indexing"},
      {{"scan", "--output", "5", dir}, 2, "--output"},
      {{"scan", "-o", "x.vtx", dir}, 2, ""},
      {{"scan"}, 2, "FOLDER"},
      {{"scan", dir + "/missing"}, 1, "does not exist!"},
      {{"scan", "--select", "nothere.htm", dir}, 1, "nothere.htm"},
  };
  for (const auto& c : cases) {
    const auto result = RunCli(c.args);
    EXPECT_EQ(result.code, c.code) << c.args[1] << " " << result.err;
    EXPECT_NE(result.err.find(c.errContains), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

// An HHC output forces HTML: the pictures become ineligible.
TEST_F(ScanCommandTest, HhcOutputForcesHtml) {
  const auto result = RunCli({"scan", "--output", "3", folder.path().string()});
  EXPECT_EQ(result.code, 0);
  EXPECT_NE(result.out.find("2pic.gif\n"), std::string::npos);
}

}  // namespace
}  // namespace veltrix
