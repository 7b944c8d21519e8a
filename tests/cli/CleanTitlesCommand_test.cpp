#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "support/TempFolder.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

// A Sphinx-shaped site: permalink anchors in the headings, a suffix shared
// by every TITLE, index pages A and B titled alike.
void WriteSphinxSite(veltrix::testing::TempFolder& temp) {
  const std::string suffix = " &#8212; Demo 1.0 documentation</title>";
  const auto page = [&](const std::string& title, const std::string& heading) {
    return "<html><head><meta charset=\"utf-8\" /><title>" + title + suffix + "</head><body><h1>" +
           heading +
           "<a class=\"headerlink\" href=\"#x\" "
           "title=\"Permalink\">\xC2\xB6</a></h1></body></html>";
  };
  temp.Write("settings.ini", "");
  temp.MakeFolder("program");
  temp.Write("site/library/os.html", page("os &#8212; OS interfaces",
                                          "<code class=\"xref\">os</code> &#8212; OS interfaces"));
  temp.Write("site/genindex-A.html", page("Index", "Index &#8211; A"));
  temp.Write("site/genindex-B.html", page("Index", "Index &#8211; B"));
}

// Off by default the heading keeps its markup but loses its anchors, and
// its HHC name is plain text (references decoded in the page's UTF-8); with
// --clean-titles every title is the text a reader wants, in both the page
// and the HHC.
TEST(CleanTitlesCommand, SphinxShapedSite) {
  veltrix::testing::TempFolder temp;
  WriteSphinxSite(temp);
  const fs::path root = temp.path();
  const auto run = [&](std::vector<std::string> extra) {
    std::ostringstream out, err;
    std::vector<std::string> args = {"--program-folder",
                                     (root / "program").string(),
                                     "generate",
                                     (root / "site").string(),
                                     "--yes",
                                     "--quiet",
                                     "--output",
                                     "hhc+page",
                                     "--settings",
                                     (root / "settings.ini").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(cli::Run(args, out, err, cli::NoTerminal), ExitDone) << err.str();
  };

  run({"--titles", "heading"});
  std::string page = temp.Read("site/toc.html");
  EXPECT_NE(page.find(">Index &#8211; A\xC2\xB6</A>"), std::string::npos) << page;
  EXPECT_EQ(page.find("headerlink"), std::string::npos);
  std::string hhc = temp.Read("site/Table of Contents.hhc");
  EXPECT_NE(hhc.find("value=\"os \xE2\x80\x94 OS interfaces\xC2\xB6\""), std::string::npos) << hhc;

  run({"--titles", "title", "--clean-titles"});
  page = temp.Read("site/toc.html");
  hhc = temp.Read("site/Table of Contents.hhc");
  for (const std::string& title : {std::string("os \xE2\x80\x94 OS interfaces"),
                                   std::string("Index (A)"), std::string("Index (B)")}) {
    EXPECT_NE(page.find(">" + title + "</A>"), std::string::npos) << title << "\n" << page;
    EXPECT_NE(hhc.find("value=\"" + title + "\""), std::string::npos) << title << "\n" << hhc;
  }
  EXPECT_EQ(page.find("documentation"), std::string::npos);
}

}  // namespace
}  // namespace veltrix::cli
