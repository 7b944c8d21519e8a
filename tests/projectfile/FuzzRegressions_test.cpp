// Inputs found by the fuzz targets in fuzz/, kept as regression tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/AppState.h"
#include "platform/Files.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectFileWriter.h"
#include "support/RecordingUi.h"

namespace veltrix {
namespace {

// A title nesting as deep as a tree view can show loads expanded; deeper
// ones (a 60 KB file made an 801 MB index page) are refused with a message,
// the state left as it was.
TEST(ProjectFileFuzzRegressions, NestingDepthLimit) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veltrix-deep-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "site");
  const std::string file = (folder / "p.vtx").string();
  for (const std::size_t levels : {MaxIndexNesting, MaxIndexNesting + 1, std::size_t{500000}}) {
    std::string text =
        std::string(ProjectFileHeader) + "\r\n1" + (folder / "site").string() + "/\r\n";
    text += "a.htm,10,";
    for (std::size_t i = 0; i < levels; ++i) text += "0d\\";
    text += "a\r\n";
    ASSERT_TRUE(WriteFileAtomically(file, text));
    testing::RecordingUi ui;
    AppState state(ui);
    const bool loaded =
        LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, file);
    if (levels > MaxIndexNesting) {
      EXPECT_FALSE(loaded) << levels;
      EXPECT_FALSE(state.project.IndexExists);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_NE(ui.messages[0].text.find("more than 1000 folders deep"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(loaded);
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
