#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/AppState.h"
#include "platform/Files.h"
#include "projectfile/ProjectFileWriter.h"
#include "support/ChildProcess.h"
#include "support/LargeProject.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

// When the disk refuses a piece of the streamed save half way (here the file
// size limit), the old file stays and no temporary is left.
TEST(ProjectFileWriterTest, RefusedHalfWayKeepsTheOldFile) {
  SilentUi ui;
  AppState state(ui);
  testing::FillLargeProject(state.project);
  const testing::TempFolder temp;
  const std::string path = (temp.path() / "p.vtx").string();
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  testing::RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100000, 100000};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(SaveProjectFile(state.project, path));
  });
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

}  // namespace
}  // namespace veltrix
