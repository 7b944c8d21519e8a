#include "generate/PageRebuild.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/AppState.h"
#include "generate/PageRebuildTestFolder.h"

namespace veltrix {
namespace {

using testing::CountOf;

const std::string kHead = "<html>\r\n<head><title>Page</title></head>\r\n";

std::string Page(const std::string& body) {
  return kHead + "<body bgcolor=\"white\">\r\n" + body + "\r\n</body>\r\n</html>\r\n";
}

class PageRebuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.project.ProjectFolder = folder.Root();
    run.IndexFileName = "toc";
    run.IndexPageRelativePath = "toc.html";
    run.Output = OutputKind::SinglePage;
  }
  // RebuildPage with the page put in place at once, for tests that read it.
  bool Rebuild(const std::string& relativePath, std::int64_t position) {
    const bool rebuilt = RebuildPage(state.settings, state.project.ProjectFolder, run, writer,
                                     relativePath, position);
    writer.Commit();
    return rebuilt;
  }
  // Writes the pages, makes them the PageList and rebuilds each.
  void RebuildAll(const std::vector<std::string>& pages) {
    run.PageList = TextColumn(pages.begin(), pages.end());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (!std::filesystem::exists(folder.PathOf(pages[i])))
        folder.Write(pages[i], Page("<p>" + pages[i] + "</p>"));
    }
    for (std::size_t i = 0; i < pages.size(); ++i) Rebuild(pages[i], static_cast<std::int64_t>(i));
  }

  testing::PageFolder folder;
  SilentUi ui;
  AppState state{ui};
  RebuildRun run;
  PageWriter writer{folder.Root()};
};

// A page quoting the top marker before its body still gets exactly one block, run after run.
TEST_F(PageRebuildTest, OwnMarkerTextBeforeTheBody) {
  state.settings.AddLinksTop = true;
  state.settings.AddLinksBottom = true;
  const std::string page =
      "<html><head><meta name=\"x\" content=\"<!--addtop--><!--addbottom-->\">"
      "</head>\r\n<body>\r\n<p>text</p>\r\n</body>\r\n</html>\r\n";
  folder.Write("p.htm", page);
  for (int run = 0; run < 3; ++run) RebuildAll({"p.htm"});
  EXPECT_EQ(CountOf(folder.Read("p.htm"), "<!--addtop-->"), 2);
  EXPECT_EQ(CountOf(folder.Read("p.htm"), "<!--addbottom-->"), 2);
}

// The worked example: text links at the top left of a page in a subfolder.
TEST_F(PageRebuildTest, WorkedExample) {
  state.settings.AddLinksTop = true;
  state.settings.AddLinksLeftTop = true;
  RebuildAll({"docs\\a.htm", "docs\\b.htm", "c.htm"});
  EXPECT_EQ(
      folder.Read("docs/b.htm"),
      kHead +
          "<body bgcolor=\"white\">"
          "<DIV STYLE=\"text-align:left\"><!--addtop--> [ <A HREF=\"../docs/a.htm\">Previous</A> ] "
          "[ <A HREF=\"../toc.html\">Contents</A> ] [ <A HREF=\"../c.htm\">Next</A> ]</DIV>"
          "<HR SIZE=\"1\" COLOR=\"#000000\">\r\n<p>docs\\b.htm</p>\r\n</body>\r\n</html>\r\n");
}

// Rebuilding again replaces the blocks instead of adding more; bytes stay stable.
TEST_F(PageRebuildTest, RunningTwiceKeepsOneBlockEach) {
  state.settings.AddLinksTop = true;
  state.settings.AddLinksBottom = true;
  state.settings.AddGraphicalLinks = true;
  folder.Write("p.htm", Page(std::string("<p>binary \0\xff\r\nlines\nmixed\r</p>", 30)));
  RebuildAll({"p.htm", "q.html"});
  const std::string once = folder.Read("p.htm");
  RebuildAll({"p.htm", "q.html"});
  const std::string twice = folder.Read("p.htm");
  EXPECT_EQ(twice, once);
  EXPECT_EQ(CountOf(twice, "<!--addtop-->"), 1);
  EXPECT_EQ(CountOf(twice, "<!--addbottom-->"), 1);
  EXPECT_NE(twice.find(std::string("binary \0\xff\r\nlines\nmixed\r", 23)), std::string::npos);

  // Switching to bottom links only takes the top block away.
  state.settings.AddLinksTop = false;
  RebuildAll({"p.htm", "q.html"});
  const std::string switched = folder.Read("p.htm");
  EXPECT_EQ(CountOf(switched, "<!--addtop-->"), 0);
  EXPECT_EQ(CountOf(switched, "<!--addbottom-->"), 1);
  EXPECT_EQ(CountOf(switched, "<HR "), 1);
}

// Previous / Contents / Next for the first, a middle, the last, the only and the index page.
TEST_F(PageRebuildTest, LinkTargetsByPosition) {
  state.settings.AddLinksBottom = true;
  const std::string tail = "</DIV></body>";
  RebuildAll({"p0.htm", "p1.htm", "p2.htm"});
  folder.Write("toc.html", Page("index"));
  run.PageList = {"p0.htm", "p1.htm", "p2.htm"};
  Rebuild("toc.html", IndexPagePosition);
  struct Case {
    const char* page;
    std::string links;
  };
  const Case cases[] = {
      {"p0.htm",
       "[ <A HREF=\"toc.html\">Previous</A> ] [ <A HREF=\"toc.html\">Contents</A> ] "
       "[ <A HREF=\"p1.htm\">Next</A> ]"},
      {"p1.htm",
       "[ <A HREF=\"p0.htm\">Previous</A> ] [ <A HREF=\"toc.html\">Contents</A> ] "
       "[ <A HREF=\"p2.htm\">Next</A> ]"},
      {"p2.htm",
       "[ <A HREF=\"p1.htm\">Previous</A> ] [ <A HREF=\"toc.html\">Contents</A> ] [ Next ]"},
      {"toc.html", "[ Previous ] [ Contents ] [ <A HREF=\"p0.htm\">Next</A> ]"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(folder.Read(c.page).find("<!--addbottom--> " + c.links + tail), std::string::npos)
        << c.page << "\n"
        << folder.Read(c.page);
  }

  RebuildAll({"only.htm"});
  EXPECT_NE(folder.Read("only.htm").find("[ <A HREF=\"toc.html\">Contents</A> ] [ Next ]</DIV>"),
            std::string::npos);
}

// Two folders down: "../../" before each target that exists or is the run's index
// page (not yet written), buttons from the index page's files folder.
TEST_F(PageRebuildTest, PageTwoFoldersDown) {
  state.settings.AddLinksTop = true;
  state.settings.AddGraphicalLinks = true;
  state.settings.Picture = 1;
  run.PageList = {"a\\b\\gone#1.htm", "a\\b\\p.htm", "x y.htm"};
  folder.Write("a/b/p.htm", Page("p"));
  folder.Write("x y.htm", Page("x"));
  ASSERT_TRUE(Rebuild("a\\b\\p.htm", 1));
  const std::string text = folder.Read("a/b/p.htm");
  EXPECT_NE(text.find("<A HREF=\"a/b/gone%231.htm\"><IMG SRC=\"../../toc_files/gn_p.gif\""),
            std::string::npos);
  EXPECT_NE(text.find("<A HREF=\"../../toc.html\"><IMG SRC=\"../../toc_files/gn_c.gif\""),
            std::string::npos);
  EXPECT_NE(text.find("<A HREF=\"../../x y.htm\"><IMG SRC=\"../../toc_files/gn_n.gif\""),
            std::string::npos);
  EXPECT_NE(text.find("<HR SIZE=\"1\" COLOR=\"#007B27\">"), std::string::npos);

  folder.Write("a/b/p.htm", Page("p"));
  run.PageList = {"a\\b\\p.htm"};
  ASSERT_TRUE(Rebuild("a\\b\\p.htm", 0));
  EXPECT_NE(folder.Read("a/b/p.htm")
                .find("<A HREF=\"../../toc.html\"><IMG SRC=\"../../toc_files/gn_p.gif\""),
            std::string::npos);
}

// Frame removal, retargeting and trailing text; the index page keeps its frames and targets.
TEST_F(PageRebuildTest, FramesLinksAndTrailingText) {
  state.settings.DeleteIFrame = true;
  state.settings.Correct = true;
  const std::string body =
      "<p>a<iframe src=\"ad.htm\"></iframe>b</p>\r\n<a href=\"http://example.org/\" "
      "target='x'>e</a>";
  const std::string page = Page(body) + "<script>host()</script>\r\n";
  folder.Write("p.htm", page);
  folder.Write("toc.html", page);
  run.PageList = {"p.htm"};
  EXPECT_TRUE(Rebuild("p.htm", 0));
  std::string expected =
      Page("<p>ab</p>\r\n<a href=\"http://example.org/\" target=\"_blank\">e</a>");
  expected.resize(expected.size() - 2);  // the host's script and the line end before it go
  EXPECT_EQ(folder.Read("p.htm"), expected);

  // For the index page the two switches count as off: with no links either, nothing happens.
  folder.Age("toc.html");
  EXPECT_FALSE(Rebuild("toc.html", IndexPagePosition));
  EXPECT_TRUE(folder.Aged("toc.html"));
  state.settings.AddLinksTop = true;
  EXPECT_TRUE(Rebuild("toc.html", IndexPagePosition));
  const std::string index = folder.Read("toc.html");
  EXPECT_NE(index.find("<iframe src=\"ad.htm\"></iframe>"), std::string::npos);
  EXPECT_NE(index.find("target='x'"), std::string::npos);
  EXPECT_EQ(index.find("host()"), std::string::npos);
}

// Frameset output: earlier blocks still go, no new one comes.
TEST_F(PageRebuildTest, FramesetOutputOnlyRemoves) {
  state.settings.AddLinksTop = true;
  RebuildAll({"p.htm"});
  ASSERT_EQ(CountOf(folder.Read("p.htm"), "<!--addtop-->"), 1);
  run.Output = OutputKind::Frameset;
  run.HtmlBoxChecked = false;
  RebuildAll({"p.htm"});
  EXPECT_EQ(folder.Read("p.htm"), Page("<p>p.htm</p>"));
}

// Cases where the page is left untouched, time stamp included.
TEST_F(PageRebuildTest, LeavesPagesAlone) {
  folder.Write("p.htm", Page("<iframe></iframe>"));
  folder.Write("notes.txt", Page("<iframe></iframe>"));
  state.settings.DeleteIFrame = true;
  struct Case {
    const char* what;
    std::vector<std::string> pages;
    std::string path;
    std::int64_t position;
  };
  const Case cases[] = {
      {"not a page by position", {"p.htm"}, "p.htm", NotAPagePosition},
      {"position past the list", {"p.htm"}, "p.htm", 1},
      {"empty page list", {}, "p.htm", 0},
      {"extension outside the page mask", {"notes.txt"}, "notes.txt", 0},
      {"missing file", {"gone.htm"}, "gone.htm", 0},
  };
  for (const Case& c : cases) {
    folder.Age("p.htm");
    folder.Age("notes.txt");
    run.PageList = TextColumn(c.pages.begin(), c.pages.end());
    EXPECT_FALSE(Rebuild(c.path, c.position)) << c.what;
    EXPECT_TRUE(folder.Aged("p.htm") && folder.Aged("notes.txt")) << c.what;
  }
  state.settings.DeleteIFrame = false;
  run.PageList = {"p.htm"};
  EXPECT_FALSE(Rebuild("p.htm", 0));
  EXPECT_TRUE(folder.Aged("p.htm"));
}

// Links inside the project are written through; links outside and read-only pages are not.
TEST_F(PageRebuildTest, LinksAndPermissions) {
  testing::PageFolder outside;
  state.settings.AddLinksTop = true;
  folder.Write("real/page.htm", Page("inside"));
  outside.Write("page.htm", Page("outside"));
  folder.Write("locked.htm", Page("locked"));
  folder.Write("shared.htm", Page("shared"));
  std::filesystem::create_symlink(folder.PathOf("real/page.htm"), folder.PathOf("in.htm"));
  std::filesystem::create_symlink(outside.PathOf("page.htm"), folder.PathOf("out.htm"));
  ::chmod(folder.PathOf("locked.htm").c_str(), 0444);
  ::chmod(folder.PathOf("shared.htm").c_str(), 0640);

  run.PageList = {"in.htm", "out.htm", "locked.htm", "shared.htm"};
  EXPECT_TRUE(Rebuild("in.htm", 0));
  EXPECT_FALSE(Rebuild("out.htm", 1));
  EXPECT_FALSE(Rebuild("locked.htm", 2));
  EXPECT_TRUE(Rebuild("shared.htm", 3));

  EXPECT_TRUE(std::filesystem::is_symlink(folder.PathOf("in.htm")));
  EXPECT_EQ(CountOf(folder.Read("real/page.htm"), "<!--addtop-->"), 1);
  EXPECT_EQ(outside.Read("page.htm"), Page("outside"));
  EXPECT_EQ(folder.Read("locked.htm"), Page("locked"));
  struct stat info {};
  ASSERT_EQ(::stat(folder.PathOf("shared.htm").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // No temporary files left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 5);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.PathOf("real")), {}), 1);
}

}  // namespace
}  // namespace veltrix
