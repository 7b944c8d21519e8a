#include "project/OutputNames.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

struct NamesCase {
  const char* name;
  OutputKind kind;
  const char* indexPage;
  const char* framesetPage;
  const char* hhc;
  const char* hhp;
  const char* filesFolder;
  const char* framesetFilesFolder;
  const char* imagePrefix;
  const char* outputFile;
};

class OutputNamesTest : public ::testing::TestWithParam<NamesCase> {};

// Each output kind names its files from the three name settings; the kind
// leaves out what it does not write.
TEST_P(OutputNamesTest, NamesEachFileOfTheKind) {
  const NamesCase& c = GetParam();
  Settings s;
  s.IndexFileName = "contents";
  s.FramesetFileName = "frames";
  s.HhcFileName = "Help";
  const OutputNames names(s, c.kind);
  EXPECT_EQ(names.IndexPage, c.indexPage);
  EXPECT_EQ(names.FramesetPage, c.framesetPage);
  EXPECT_EQ(names.Hhc, c.hhc);
  EXPECT_EQ(names.Hhp, c.hhp);
  // The help project's keyword index and compiled file go with it.
  EXPECT_EQ(names.Hhk, *c.hhp != '\0' ? "Help.hhk" : "");
  EXPECT_EQ(names.Chm, *c.hhp != '\0' ? "Help.chm" : "");
  EXPECT_EQ(names.FilesFolder, c.filesFolder);
  EXPECT_EQ(names.FramesetFilesFolder, c.framesetFilesFolder);
  EXPECT_EQ(names.ImagePrefix, c.imagePrefix);
  EXPECT_EQ(names.OutputFile, c.outputFile);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OutputNamesTest,
    ::testing::Values(
        NamesCase{"SinglePage", OutputKind::SinglePage, "contents.html", "", "", "",
                  "contents_files", "", "contents_files/", "contents.html"},
        NamesCase{"Frameset", OutputKind::Frameset, "frames-index.html", "frames.html", "", "",
                  "frames-index_files", "frames_files", "frames-index_files/", "frames.html"},
        NamesCase{"Hhc", OutputKind::Hhc, "", "", "Help.hhc", "Help.hhp", "", "", "", ""},
        NamesCase{"HhcAndPage", OutputKind::HhcAndPage, "contents.html", "", "Help.hhc", "Help.hhp",
                  "contents_files", "", "contents_files/", "contents.html"}),
    [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

// What counts as the run's own output: its files and what lies in its files
// folders, compared exactly; a like-named page elsewhere is the site's own.
TEST(OutputNames, OwnOutputIsTheKindsFilesAndFolders) {
  Settings s;  // toc, toc, "Table of Contents"
  const OutputNames frameset(s, OutputKind::Frameset);
  for (const char* own : {"toc.html", "toc-index.html", "toc-index_files\\5.gif",
                          "toc_files\\bg.png", "toc-index_files\\deep\\x.gif"}) {
    EXPECT_TRUE(frameset.IsOwnOutput(own)) << own;
  }
  for (const char* other : {"docs\\toc.html", "TOC.html", "toc-index_files", "toc.htm",
                            "toc_filesx\\a.gif", "Table of Contents.hhc"}) {
    EXPECT_FALSE(frameset.IsOwnOutput(other)) << other;
  }
  const OutputNames hhc(s, OutputKind::Hhc);
  EXPECT_TRUE(hhc.IsOwnOutput("Table of Contents.hhc"));
  EXPECT_TRUE(hhc.IsOwnOutput("Table of Contents.hhp"));
  EXPECT_FALSE(hhc.IsOwnOutput("toc.html"));
}

// The next run strips the settings' extensions once, as its first step does;
// an empty name writes nothing.
TEST(OutputNames, NextRunUsesTheNamesWithoutExtensions) {
  Settings s;
  s.IndexFileName = "index.htm";
  s.HhcFileName = "";
  const OutputNames names = OutputNames::ForNextRun(s, OutputKind::HhcAndPage);
  EXPECT_EQ(names.IndexPage, "index.html");
  EXPECT_EQ(names.FilesFolder, "index_files");
  EXPECT_EQ(names.Hhc, "");
  EXPECT_FALSE(names.IsOwnOutput(".hhc"));
}

}  // namespace
}  // namespace veltrix
