#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "support/TempFolder.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A nested hand-written site: a folder with index.html below a subfolder, a
// subfolder whose page is named like it, a folder without a page and the
// site's own index.html, which has no folder to stand for.
class FolderPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("settings.ini", "");
    temp_.MakeFolder("program");
    Page("index.html", "Home");
    Page("a.html", "Alpha");
    Page("api/ref.html", "Reference");
    Page("guide/index.html", "Guide Home");
    Page("guide/a-start.html", "Start");
    Page("guide/adv/adv.html", "Advanced Home");
    Page("guide/adv/deep.html", "Deep");
  }
  void Page(const std::string& path, const std::string& title) {
    temp_.Write("site/" + path,
                "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>");
  }

  int Run(const std::string& command, const std::string& source, std::vector<std::string> extra) {
    out_.str("");
    err_.str("");
    std::vector<std::string> args = {"--program-folder",
                                     (root_ / "program").string(),
                                     command,
                                     source,
                                     "--titles",
                                     "title",
                                     "--quiet",
                                     "--settings",
                                     (root_ / "settings.ini").string()};
    if (command != "create") args.push_back("--yes");
    args.insert(args.end(), extra.begin(), extra.end());
    return cli::Run(args, out_, err_, cli::NoTerminal);
  }
  std::string Site() const { return (root_ / "site").string(); }
  void RemoveOutput() {
    for (const char* output :
         {"toc.html", "toc-index.html", "toc_files", "toc-index_files", "Table of Contents.hhc"}) {
      fs::remove_all(root_ / "site" / output);
    }
  }

  veltrix::testing::TempFolder temp_;
  const fs::path root_ = temp_.path();
  std::ostringstream out_, err_;
};

// In every output kind the folder's caption links to its page, the page is
// not listed inside the folder again, and a second run writes the same.
TEST_F(FolderPagesTest, EveryOutputKindLinksTheFolderToItsPage) {
  struct KindCase {
    std::vector<std::string> options;
    const char* document;
    std::vector<const char*> folderLinks;  // the two linked folders, as written
    const char* pageAddress;               // how an address of guide/index.html shows
  };
  const KindCase kinds[] = {
      {{"--output", "single"},
       "toc.html",
       {"<LI><SPAN></SPAN><A HREF=\"guide/index.html\">guide</A>\r\n",
        "<LI><SPAN></SPAN><A HREF=\"guide/adv/adv.html\">adv</A>\r\n"},
       "\"guide/index.html\""},
      {{"--output", "single", "--set", "UseImage=0"},
       "toc.html",
       {"<LI><SPAN></SPAN><A HREF=\"guide/index.html\">guide</A>\r\n"},
       "\"guide/index.html\""},
      {{"--output", "single", "--set", "UseDropList=0", "--set", "UseImage=0"},
       "toc.html",
       {"<LI><A HREF=\"guide/index.html\">guide</A>\r\n"},
       "\"guide/index.html\""},
      {{"--output", "single", "--style", "modern"},
       "toc.html",
       {"aria-owns=\"g2\" href=\"guide/index.html\"><i></i>guide</a>\r\n",
        "aria-owns=\"g3\" href=\"guide/adv/adv.html\"><i></i>adv</a>\r\n"},
       "\"guide/index.html\""},
      {{"--output", "frameset"},
       "toc-index.html",
       {"<A HREF=\"guide/index.html\" TARGET=\"FILES\">guide</A>\r\n"},
       "\"guide/index.html\""},
      {{"--output", "hhc"},
       "Table of Contents.hhc",
       {"<param name=\"Name\" value=\"guide\">\r\n\t<param name=\"Local\" "
        "value=\"guide\\index.html\">\r\n",
        "<param name=\"Name\" value=\"adv\">\r\n\t\t<param name=\"Local\" "
        "value=\"guide\\adv\\adv.html\">\r\n"},
       "\"guide\\index.html\""},
      {{"--output", "hhc+page"},
       "toc.html",
       {"<A HREF=\"guide/index.html\">guide</A>\r\n"},
       "\"guide/index.html\""},
  };
  for (const KindCase& kind : kinds) {
    RemoveOutput();
    std::vector<std::string> options = kind.options;
    options.push_back("--folder-pages");
    ASSERT_EQ(Run("generate", Site(), options), ExitDone) << kind.document << err_.str();
    const std::string first = temp_.Read(std::string("site/") + kind.document);
    for (const char* link : kind.folderLinks) {
      EXPECT_NE(first.find(link), std::string::npos) << kind.options[1] << " lacks " << link;
    }
    EXPECT_EQ(Count(first, kind.pageAddress), 1u) << kind.options[1] << "\n" << first;
    EXPECT_EQ(first.find("Guide Home"), std::string::npos) << "listed again: " << first;
    // The site's own index.html has no folder: it stays an entry.
    EXPECT_NE(first.find("Home"), std::string::npos);

    ASSERT_EQ(Run("generate", Site(), options), ExitDone) << err_.str();
    EXPECT_EQ(temp_.Read(std::string("site/") + kind.document), first) << kind.document;
  }
}

// Previous and Next follow the order readers see: each folder's page where
// the folder is; check agrees right after.
TEST_F(FolderPagesTest, NavigationFollowsTheFolderPages) {
  const std::vector<std::string> options = {"--links", "top", "--folder-pages"};
  ASSERT_EQ(Run("generate", Site(), options), ExitDone) << err_.str();
  const struct {
    const char* page;
    const char* next;
  } steps[] = {
      {"api/ref.html", "../guide/index.html"},
      {"guide/index.html", "../guide/adv/adv.html"},
      {"guide/adv/adv.html", "../../guide/adv/deep.html"},
      {"guide/adv/deep.html", "../../guide/a-start.html"},
      {"guide/a-start.html", "../a.html"},
  };
  for (const auto& step : steps) {
    const std::string page = temp_.Read(std::string("site/") + step.page);
    EXPECT_NE(page.find(std::string("<A HREF=\"") + step.next + "\">Next</A>"), std::string::npos)
        << step.page << "\n"
        << page;
  }
  EXPECT_EQ(Run("check", Site(), options), ExitDone) << out_.str() << err_.str();
  // Without folder pages the pages' order is the plain one: check sees the change.
  EXPECT_EQ(Run("check", Site(), {"--links", "top"}), ExitError);
}

// A project file keeps the order: made with or without folder pages, it
// generates what the folder does, and a new project lists the page first.
TEST_F(FolderPagesTest, ProjectFilesRoundTrip) {
  ASSERT_EQ(Run("generate", Site(), {"--folder-pages"}), ExitDone) << err_.str();
  const std::string fromFolder = temp_.Read("site/toc.html");
  for (const bool createdWithFolderPages : {true, false}) {
    const std::string project = (root_ / "p.vtx").string();
    std::vector<std::string> create = {"-o", project};
    if (createdWithFolderPages) create.push_back("--folder-pages");
    ASSERT_EQ(Run("create", Site(), create), ExitDone) << err_.str();
    const std::string text = temp_.Read("p.vtx");
    EXPECT_EQ(text.find("guide\\index.html") < text.find("guide\\adv\\deep.html"),
              createdWithFolderPages)
        << text;
    ASSERT_EQ(Run("generate", project, {"--folder-pages"}), ExitDone) << err_.str();
    EXPECT_EQ(temp_.Read("site/toc.html"), fromFolder) << createdWithFolderPages;
  }
}

}  // namespace
}  // namespace veltrix::cli
