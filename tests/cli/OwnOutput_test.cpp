#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "support/TempFolder.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

// The command line over a small site, with pictures so files folders appear.
class OwnOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"5.gif", "6.gif", "11.gif"}) {
      temp_.Write(std::string("program/Images/") + name, "gif");
    }
    temp_.Write("settings.ini", "");
    temp_.Write("site/a.html", "<html><title>Alpha</title><body>a</body></html>");
    temp_.Write("site/docs/b.html", "<html><title>Beta</title><body>b</body></html>");
    temp_.Write("site/_static/x.html", "<html><title>Static</title></html>");
    temp_.Write("site/genindex-A.html", "<html><title>Index</title></html>");
  }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), {"--program-folder", (root_ / "program").string()});
    if (args.front() == "generate")
      args.push_back("--settings=" + (root_ / "settings.ini").string());
    return cli::Run(args, out_, err_, cli::NoTerminal);
  }
  std::string Site() const { return (root_ / "site").string(); }

  veltrix::testing::TempFolder temp_;
  const fs::path root_ = temp_.path();
  std::ostringstream out_, err_;
};

// Run twice as a pipeline does, in every output kind and with every
// automatic indexing type: the second index lists exactly what the first did.
TEST_F(OwnOutputTest, ASecondRunIndexesNothingItWrote) {
  struct KindCase {
    const char* output;
    const char* document;  // the file holding the index
    const char* pageLink;  // how an entry shows in it
  };
  const KindCase kinds[] = {
      {"single", "toc.html", "HREF=\""},
      {"frameset", "toc-index.html", "HREF=\""},
      {"hhc", "Table of Contents.hhc", "\"Local\" value=\""},
      {"hhc+page", "Table of Contents.hhc", "\"Local\" value=\""},
  };
  for (const KindCase& kind : kinds) {
    for (const char* indexing : {"all", "folder", "no-files"}) {
      // Each kind from a site without output: another kind's files are the
      // site's own pages to this one.
      for (const char* output : {"toc.html", "toc-index.html", "toc_files", "toc-index_files",
                                 "Table of Contents.hhc"}) {
        fs::remove_all(root_ / "site" / output);
      }
      const std::vector<std::string> args = {
          "generate",   Site(),      "--yes",   "--quiet",
          "--output",   kind.output, "--types", kind.output[0] == 'h' ? "html" : "all",
          "--indexing", indexing,    "--set",   "UseImage=1"};
      ASSERT_EQ(Run(args), ExitDone) << kind.output << " " << err_.str();
      const std::string first = temp_.Read(std::string("site/") + kind.document);
      ASSERT_EQ(Run(args), ExitDone) << kind.output << " " << err_.str();
      const std::string second = temp_.Read(std::string("site/") + kind.document);
      EXPECT_EQ(second, first) << kind.output << " " << indexing;
      for (std::string own : {"toc.html", "toc-index.html", "toc_files", "toc-index_files",
                              "Table of Contents.hhc"}) {
        // The HHC with page lists its index page first, as its root entry.
        if (own == "toc.html" && std::string(kind.output) == "hhc+page") continue;
        EXPECT_EQ(second.find(std::string(kind.pageLink) + own), std::string::npos)
            << kind.output << " " << indexing << " lists " << own;
      }
    }
  }
}

// The scan still lists the program's own files, unticked; --select ticks one
// by hand.
TEST_F(OwnOutputTest, OwnOutputStaysInTheListAndCanBeTicked) {
  ASSERT_EQ(Run({"generate", Site(), "--yes", "--quiet"}), ExitDone) << err_.str();
  ASSERT_EQ(Run({"scan", Site()}), ExitDone) << err_.str();
  EXPECT_NE(out_.str().find("0toc.html\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("1a.html\n"), std::string::npos) << out_.str();
  ASSERT_EQ(Run({"generate", Site(), "--yes", "--quiet", "--indexing", "selected", "--select",
                 "toc.html", "--select", "a.html"}),
            ExitDone)
      << err_.str();
  EXPECT_NE(temp_.Read("site/toc.html").find("HREF=\"toc.html\""), std::string::npos);
}

// --exclude leaves files and folders out of the scan as if absent, at any
// depth for a name; repeated, it adds patterns.
TEST_F(OwnOutputTest, ExcludeLeavesFilesOutOfTheScan) {
  ASSERT_EQ(Run({"scan", Site(), "--exclude", "_static", "--exclude", "genindex*.html"}), ExitDone)
      << err_.str();
  EXPECT_EQ(out_.str(), "1docs\\b.html\n1a.html\n");
  ASSERT_EQ(Run({"scan", Site(), "--exclude", "docs/b.html"}), ExitDone) << err_.str();
  EXPECT_EQ(out_.str().find("docs\\b.html"), std::string::npos) << out_.str();
}

}  // namespace
}  // namespace veltrix::cli
