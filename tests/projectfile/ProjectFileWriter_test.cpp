#include "projectfile/ProjectFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppState.h"
#include "platform/Files.h"
#include "support/LargeProject.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

// Header, output digit with the folder, then path,picture,title per entry in
// entry order; commas in a title are written as they are.
TEST(ProjectFileWriterTest, WritesTheLines) {
  SilentUi ui;
  AppState state(ui);
  state.project.ProjectFolder = "/srv/site/";
  state.project.Output = OutputKind::Hhc;
  state.project.Entries.push_back("2docs\\Introduction", "docs\\intro.htm", "10");
  state.project.Entries.push_back("One, two", "a.htm", "-3");
  EXPECT_EQ(ProjectFileText(state.project),
            "[Veltrix Project]\r\n"
            "3/srv/site/\r\n"
            "docs\\intro.htm,10,2docs\\Introduction\r\n"
            "a.htm,-3,One, two\r\n");

  state.project.Entries.clear();
  state.project.Output = OutputKind::HhcAndPage;
  EXPECT_EQ(ProjectFileText(state.project), "[Veltrix Project]\r\n4/srv/site/\r\n");
}

// The file is replaced as a whole; an unwritable target reports false.
TEST(ProjectFileWriterTest, SavesAtomically) {
  SilentUi ui;
  AppState state(ui);
  state.project.ProjectFolder = "/srv/site/";
  const testing::TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  const std::string path = (folder / "p.vtx").string();
  ASSERT_TRUE(WriteFileAtomically(path, std::string(1000, 'x')));

  ASSERT_TRUE(SaveProjectFile(state.project, path));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, "[Veltrix Project]\r\n1/srv/site/\r\n");
  EXPECT_FALSE(SaveProjectFile(state.project, (folder / "missing" / "p.vtx").string()));
}

// A project larger than one piece of the streamed save is written whole and
// in order.
TEST(ProjectFileWriterTest, LargeProjectsAreStreamedWhole) {
  SilentUi ui;
  AppState state(ui);
  testing::FillLargeProject(state.project);
  const testing::TempFolder temp;
  const std::string path = (temp.path() / "p.vtx").string();
  ASSERT_TRUE(SaveProjectFile(state.project, path));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_GT(bytes.size(), 3u << 16);
  EXPECT_EQ(bytes, ProjectFileText(state.project));
}

}  // namespace
}  // namespace veltrix
