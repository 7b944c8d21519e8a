#include "platform/ShellIntegration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

// The Exec line quotes the program path by the desktop entry rules.
TEST(ShellIntegration, ExecQuoting) {
  struct Case {
    const char* path;
    const char* exec;
  };
  const Case cases[] = {
      {"/opt/veltrix/veltrix", "Exec=\"/opt/veltrix/veltrix\" %f\n"},
      {"/home/a b/veltrix", "Exec=\"/home/a b/veltrix\" %f\n"},
      {"/x/$HOME`id`\"q\"/v", "Exec=\"/x/\\\\$HOME\\\\`id\\\\`\\\\\"q\\\\\"/v\" %f\n"},
      {"/x/back\\slash/v", "Exec=\"/x/back\\\\\\\\slash/v\" %f\n"},
      {"/x/100%/v", "Exec=\"/x/100%%/v\" %f\n"},
      // A line end would end the value there and make the rest a line of
      // its own: the string escapes keep the path whole.
      {"/x/a\nExec=/bin/evil\n/v", "Exec=\"/x/a\\nExec=/bin/evil\\n/v\" %f\n"},
      {"/x/cr\r/tab\t/v", "Exec=\"/x/cr\\r/tab\\t/v\" %f\n"},
  };
  for (const Case& c : cases) {
    const std::string text = DesktopEntryText(c.path);
    EXPECT_NE(text.find(c.exec), std::string::npos) << c.path << "\n" << text;
    EXPECT_NE(text.find("Name=Open in Veltrix\n"), std::string::npos);
    EXPECT_NE(text.find("MimeType=inode/directory;\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);
  }
}

// Register writes the one entry (making the folder), Unregister removes it;
// a link in its place goes as a link and its target stays.
TEST(ShellIntegration, RegisterAndUnregister) {
  testing::TempFolder home;
  DesktopEntryIntegration integration(home.Folder());
  const std::string entry = DesktopEntryPath(home.Folder());
  EXPECT_FALSE(integration.Exists());
  integration.Register("/opt/veltrix/veltrix");
  EXPECT_TRUE(integration.Exists());
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(entry, bytes));
  EXPECT_EQ(bytes, DesktopEntryText("/opt/veltrix/veltrix"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path() / "applications"),
                          std::filesystem::directory_iterator()),
            1);
  integration.Unregister();
  EXPECT_FALSE(integration.Exists());
  integration.Unregister();  // nothing there: no harm

  const std::string target = home.Folder() + "target.desktop";
  ASSERT_TRUE(WriteFileAtomically(target, "mine"));
  ASSERT_EQ(::symlink(target.c_str(), entry.c_str()), 0);
  EXPECT_TRUE(integration.Exists());
  integration.Unregister();
  EXPECT_FALSE(integration.Exists());
  ASSERT_TRUE(ReadWholeFile(target, bytes));
  EXPECT_EQ(bytes, "mine");
}

// Without a data folder (no home) nothing is written anywhere.
TEST(ShellIntegration, NoDataFolder) {
  DesktopEntryIntegration integration("");
  integration.Register("/opt/veltrix/veltrix");
  EXPECT_FALSE(integration.Exists());
}

}  // namespace
}  // namespace veltrix
