// Inputs found by the fuzz targets in fuzz/, kept as regression tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectFileWriter.h"
#include "support/RecordingUi.h"

namespace veltrix {
namespace {

// A title nesting hundreds of thousands of levels loads, shows expanded and
// is freed without exhausting the stack.
TEST(ProjectFileFuzzRegressions, DeeplyNestedTitleLoads) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veltrix-deep-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "site");
  const std::string file = (folder / "p.vtx").string();
  constexpr std::size_t levels = 500000;
  std::string text =
      std::string(ProjectFileHeader) + "\r\n1" + (folder / "site").string() + "/\r\n";
  text += "a.htm,10,";
  for (std::size_t i = 0; i < levels; ++i) text += "0d\\";
  text += "a\r\n";
  ASSERT_TRUE(WriteFileAtomically(file, text));
  {
    testing::RecordingUi ui;
    AppState state(ui);
    ASSERT_TRUE(LoadProject(state, file));
    const TreeItem* item = state.project.Index.Root.get();
    std::size_t depth = 0;
    while (item->HasChildren()) {
      EXPECT_TRUE(item->Expanded);
      item = item->Children.front().get();
      ++depth;
    }
    EXPECT_EQ(depth, levels + 1);
    EXPECT_EQ(item->Text, "a");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace veltrix
