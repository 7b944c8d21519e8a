/*
 * Tests where the program looks for its folders: its own folder, the documents folder taken from
 * an XDG user-dirs file, the configuration folder from the environment, and the helpers that
 * inspect and create folders. DocumentsFolderIn takes the home and configuration folders as
 * arguments, so each case runs in its own temporary folders. ScopedEnvironment sets a variable for
 * its scope, and ProgramConfigFolder reads it while that scope lasts.
 */
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/ProgramFolder.h"
#include "settings/SettingsTestFolder.h"

namespace veltrix {
namespace {

using testing::SettingsTestFolder;

// The executable's own folder, with the test binary in it.
TEST(ProgramFolder, IsTheFolderOfTheExecutable) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  // Folders end with a separator, so a file name is simply appended to them.
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(FileExists(folder + "veltrix_tests"));
}

// The XDG documents entry when its folder exists, else ~/Documents, else home.
TEST(DocumentsFolder, Choice) {
  SettingsTestFolder home;
  SettingsTestFolder config;
  const std::string& h = home.Path();
  // With no user-dirs file and no Documents folder, home itself is the answer.
  EXPECT_EQ(DocumentsFolderIn(h, config.Path()), h);  // nothing there

  home.MakeFolder("Documents");
  EXPECT_EQ(DocumentsFolderIn(h, config.Path()), h + "Documents/");

  // The user-dirs entry points at this folder, so choosing it gives an answer different from the
  // ~/Documents fallback.
  const std::string papers = home.MakeFolder("Papiere");
  const struct {
    std::string userDirs;
    std::string expected;
  } cases[] = {
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n",
       papers},
      {"XDG_DOCUMENTS_DIR=\"" + papers + "\"", papers},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Missing\"", h + "Documents/"},
      {"XDG_DOCUMENTS_DIR=$HOME/Papiere", h + "Documents/"},     // no quotes
      {"XDG_DOCUMENTS_DIR=\"Papiere\"", h + "Documents/"},       // relative
      {"XDG_DOCUMENTS_DIR=\"$HOMEPapiere\"", h + "Documents/"},  // not under $HOME/
      {std::string("\0\xff\"", 3), h + "Documents/"},
  };
  // Each case rewrites the same user-dirs.dirs file, so no case depends on another; every rejected
  // entry falls back to the Documents folder made above.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.userDirs);
    config.Write("user-dirs.dirs", c.userDirs);
    EXPECT_EQ(DocumentsFolderIn(h, config.Path()), c.expected);
  }
}

// The configuration folder follows XDG_CONFIG_HOME when it is absolute.
TEST(DocumentsFolder, ConfigurationFolder) {
  {
    // The inner braces restore XDG_CONFIG_HOME before the relative value is tried.
    testing::ScopedEnvironment config("XDG_CONFIG_HOME", "/somewhere/cfg");
    EXPECT_EQ(ProgramConfigFolder(), "/somewhere/cfg/veltrix/");
  }
  testing::ScopedEnvironment home("HOME", "/home/someone");
  // A relative value is ignored, so the folder falls back to HOME/.config.
  testing::ScopedEnvironment relative("XDG_CONFIG_HOME", "relative");
  EXPECT_EQ(ProgramConfigFolder(), "/home/someone/.config/veltrix/");
  // An empty configuration folder means no user-dirs file is read.
  EXPECT_EQ(DocumentsFolderIn("/home/someone/", ""), "/home/someone/");
}

// Folder questions: entries, nested creation.
TEST(FolderAccess, EntriesAndCreation) {
  SettingsTestFolder folder;
  const std::string empty = folder.MakeFolder("empty");
  EXPECT_FALSE(FolderHasEntries(empty));
  // A missing folder counts as having no entries rather than as an error.
  EXPECT_FALSE(FolderHasEntries(folder.Path() + "missing"));
  // A hidden file counts as an entry.
  folder.Write("empty/.hidden", "");
  EXPECT_TRUE(FolderHasEntries(empty));

  EXPECT_TRUE(CreateFolderTree(folder.Path() + "a/b/c/"));
  EXPECT_TRUE(DirectoryExists(folder.Path() + "a/b/c"));
  // Creating a tree that already exists still succeeds.
  EXPECT_TRUE(CreateFolderTree(folder.Path() + "a/b/c"));
  folder.Write("file", "x");
  // A file standing in the path makes creation fail.
  EXPECT_FALSE(CreateFolderTree(folder.Path() + "file/sub/"));
  EXPECT_TRUE(FolderIsWritable(folder.Path()));
  EXPECT_FALSE(FolderIsWritable(folder.Path() + "missing/"));
  EXPECT_FALSE(FolderIsWritable(""));
}

}  // namespace
}  // namespace veltrix
