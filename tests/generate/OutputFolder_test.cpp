#include "generate/OutputFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "generate/Pictures.h"
#include "support/SystemNeeds.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

class OutputFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.MakeFolder("project");
    temp_.MakeFolder("program/Images");
    programFolder_ = (root_ / "program").string() + testing::TempFolder::Separator();
    project_.ProjectFolder = (root_ / "project").string() + testing::TempFolder::Separator();
  }

  void AddImages(std::initializer_list<const char*> names) {
    for (const char* name : names)
      temp_.Write(std::string("program/Images/") + name, std::string("img ") + name);
  }
  std::vector<std::string> FilesFolder(const std::string& base = "toc") {
    std::vector<std::string> names;
    const fs::path folder = root_ / "project" / (base + "_files");
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempFolder temp_;
  const fs::path root_ = temp_.path();
  Settings settings_;
  Project project_;
  std::string programFolder_;
  WriteProblems problems_;
};

// Deleting a files folder removes links inside it as links and never
// touches what they point at; a files folder that is a link goes as a link.
TEST_F(OutputFolderTest, DeleteFolderTreeNeverFollowsLinks) {
  VELTRIX_SKIP_WITHOUT(SymbolicLinks);
  const fs::path outside = root_ / "outside";
  temp_.Write("outside/keep.txt", "keep");
  const fs::path files = root_ / "project" / "toc_files";
  temp_.Write("project/toc_files/1.gif", "x");
  temp_.Write("project/toc_files/deep/deeper/2.gif", "y");
  fs::create_directory_symlink(outside, files / "linked-folder");
  fs::create_symlink(outside / "keep.txt", files / "linked-file");

  DeleteFolderTree(files.string());
  EXPECT_FALSE(fs::exists(fs::symlink_status(files)));
  EXPECT_EQ(temp_.Read("outside/keep.txt"), "keep");

  fs::create_directory_symlink(outside, files);
  DeleteFolderTree(files.string() + "/");
  EXPECT_FALSE(fs::exists(fs::symlink_status(files)));
  EXPECT_EQ(temp_.Read("outside/keep.txt"), "keep");

  DeleteFolderTree((root_ / "project" / "missing_files").string());  // no error
}

// Pictures on, default sets: the folder pictures the page names, the
// default topic picture and the background picture; entry pictures other
// than the default are replaced on every run, the rest are kept.
TEST_F(OutputFolderTest, CopiesNeededPicturesOnce) {
  AddImages({"5.gif", "6.gif", "11.gif", "14.gif", "20.gif"});
  temp_.Write("bg/paper.gif", "paper");
  settings_.BgImage = (root_ / "bg" / "paper.gif").string();
  project_.Entries.push_back("a", "a.html", "10");
  project_.Entries.push_back("b", "b.html", "13");
  project_.Entries.push_back("c", "c.html", "13");
  project_.Entries.push_back("d", "d.html", "40");  // 41.gif is missing: skipped
  temp_.Write("project/toc_files/6.gif", "older 6");
  temp_.Write("project/toc_files/14.gif", "older 14");

  CopyPictures(settings_, project_, programFolder_, "toc_files", {"6", "5"}, problems_);
  EXPECT_EQ(FilesFolder(),
            (std::vector<std::string>{"11.gif", "14.gif", "5.gif", "6.gif", "paper.gif"}));
  EXPECT_EQ(temp_.Read("project/toc_files/6.gif"), "older 6");
  EXPECT_EQ(temp_.Read("project/toc_files/14.gif"), "img 14.gif");
  EXPECT_EQ(temp_.Read("project/toc_files/paper.gif"), "paper");
}

// An empty Images folder means nothing at all is done, not even the
// background picture copied.
TEST_F(OutputFolderTest, EmptyImagesFolderCopiesNothing) {
  temp_.Write("bg.gif", "bg");
  settings_.BgImage = (root_ / "bg.gif").string();
  settings_.AddGraphicalLinks = true;
  CopyPictures(settings_, project_, programFolder_, "toc_files", {"6"}, problems_);
  EXPECT_FALSE(fs::exists(root_ / "project" / "toc_files"));
}

// Graphical links bring the three buttons of the chosen set.
TEST_F(OutputFolderTest, CopiesTheButtonSet) {
  AddImages({"og_p.gif", "og_c.gif", "og_n.gif", "bl_p.gif"});
  settings_.UseImage = false;
  settings_.AddGraphicalLinks = true;
  settings_.Picture = 3;
  CopyPictures(settings_, project_, programFolder_, "toc-index_files", {}, problems_);
  EXPECT_EQ(FilesFolder("toc-index"),
            (std::vector<std::string>{"og_c.gif", "og_n.gif", "og_p.gif"}));
  EXPECT_EQ(NavigationButtons(6).RuleColour, "#007E7E");
}

// A files folder that is a link is replaced by a real folder; the link's
// target is not written into.
TEST_F(OutputFolderTest, ReplacesALinkedFilesFolder) {
  VELTRIX_SKIP_WITHOUT(SymbolicLinks);
  AddImages({"11.gif"});
  const fs::path outside = root_ / "outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, root_ / "project" / "toc_files");
  CopyPictures(settings_, project_, programFolder_, "toc_files", {}, problems_);
  EXPECT_FALSE(fs::is_symlink(root_ / "project" / "toc_files"));
  EXPECT_EQ(FilesFolder(), std::vector<std::string>{"11.gif"});
  EXPECT_TRUE(fs::is_empty(outside));
}

// A files folder whose parent is missing makes no folders: the failure is
// reported and the project folder stays as it was.
TEST_F(OutputFolderTest, MakesNoFolderTreeForTheFilesFolder) {
  AddImages({"11.gif"});
  const auto native = testing::TempFolder::Native;
  CopyPictures(settings_, project_, programFolder_, native("a/b/toc_files"), {}, problems_);
  ASSERT_EQ(problems_.Failures().size(), 1u);
  EXPECT_EQ(problems_.Failures()[0].Path, project_.ProjectFolder + native("a/b/toc_files/"));
  EXPECT_TRUE(fs::is_empty(root_ / "project"));
}

}  // namespace
}  // namespace veltrix
