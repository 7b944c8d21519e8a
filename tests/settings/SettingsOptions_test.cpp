#include "cli/SettingsOptions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/SettingsStore.h"
#include "settings/SettingsTestFolder.h"
#include "support/RecordingUi.h"

namespace veltrix::cli {
namespace {

class SettingsOptionsTest : public ::testing::Test {
 protected:
  SettingsOptionsTest() : state(ui) { ResetSettings(state.settings); }

  int Apply() { return ApplySettingsOptions(state, options, err); }

  veltrix::testing::SettingsTestFolder folder;
  veltrix::testing::RecordingUi ui;
  AppState state;
  CliOptions options;
  std::ostringstream err;
};

// --settings reads an index.ini by the start-up rules without touching the
// address bar or the project folder; --set then applies in order.
TEST_F(SettingsOptionsTest, SettingsFileThenSetInOrder) {
  const std::string dir = folder.MakeFolder("d");
  options.settingsFile = folder.Write(
      "my.ini", "[Any]\r\nTextSize=5\r\nUseImage=0\r\nDir1=" + dir + "\r\nPriority=7\r\n");
  options.set = {"usetitle=1",   "IndexFileName=index", "UseImage=1",
                 "TextSize=abc", "AddLinksRight=1",     "FRAMEWIDTH=4",
                 "Dir3=/x",      "HhcFileName=",        "Previous=a=b"};
  ASSERT_EQ(Apply(), ExitDone) << err.str();
  const Settings& s = state.settings;
  EXPECT_EQ(s.TextSize, 5);
  EXPECT_EQ(s.TextSizeText, "13");
  EXPECT_EQ(s.Priority, 1);
  EXPECT_TRUE(s.UseTitle);
  EXPECT_TRUE(s.UseImage);
  EXPECT_EQ(s.IndexFileName, "index");
  EXPECT_TRUE(s.AddLinksRight);
  EXPECT_EQ(s.FrameWidthText, "35");
  EXPECT_EQ(s.HhcFileName, "Table of Contents");
  EXPECT_EQ(s.Previous, "a=b");
  EXPECT_TRUE(state.project.AddressBar.empty());
  EXPECT_EQ(err.str(), "");
}

// Errors: an unreadable settings file exits 1; an unknown key or a missing
// "=" is a usage error. Each names the culprit.
TEST_F(SettingsOptionsTest, Errors) {
  options.settingsFile = folder.Path() + "none.ini";
  EXPECT_EQ(Apply(), ExitError);
  EXPECT_NE(err.str().find("none.ini"), std::string::npos);

  options.settingsFile.reset();
  err.str("");
  options.set = {"UseTitle=1", "Colour=#fff"};
  EXPECT_EQ(Apply(), ExitUsage);
  EXPECT_NE(err.str().find("\"Colour\""), std::string::npos);

  err.str("");
  options.set = {"UseTitle"};
  EXPECT_EQ(Apply(), ExitUsage);
  EXPECT_NE(err.str().find("UseTitle"), std::string::npos);

  err.str("");
  options.set = {"TextSizeText=12"};  // follows TextSize, not settable
  EXPECT_EQ(Apply(), ExitUsage);
}

}  // namespace
}  // namespace veltrix::cli
