#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include "settings/SettingsTestFolder.h"

namespace veltrix {
namespace {

using testing::SettingsTestFolder;

// The install's resource folder is found from the executables' folder by
// the install rules' relative path, trailing separator or not.
TEST(InstalledResourceFolder, SitsBesideTheProgramFolder) {
  const struct {
    const char* program;
    const char* expected;
  } cases[] = {
      {"/usr/bin/", "/usr/share/veltrix/"},
      {"/home/anna/.local/bin", "/home/anna/.local/share/veltrix/"},
      {"/tmp/root//usr/bin//", "/tmp/root//usr/share/veltrix/"},
      {"/bin/", "/share/veltrix/"},
      {"/", ""},
      {"bin/", ""},
      {"", ""},
  };
  // Spelled with "/", the cases run with the native separator.
  for (const auto& c : cases) {
    const std::string program = testing::TempFolder::Native(c.program);
    EXPECT_EQ(InstalledResourceFolder(program), testing::TempFolder::Native(c.expected)) << program;
  }
}

// Resources beside the program (build tree, portable copy) win; an
// installed tree is found from its bin/; a lone program keeps its folder.
TEST(ResourceFolder, BesideThenInstalledThenTheProgramFolder) {
  SettingsTestFolder root;
  const std::string build = root.MakeFolder("build/bin");
  root.MakeFolder("build/bin/Images");
  root.MakeFolder("build/share/veltrix/Images");
  EXPECT_EQ(ResourceFolder(build), build);

  const std::string installedBin = root.MakeFolder("moved/prefix/bin");
  const std::string installed = root.MakeFolder("moved/prefix/share/veltrix");
  EXPECT_EQ(ResourceFolder(installedBin), installedBin);  // no resources installed
  root.MakeFolder("moved/prefix/share/veltrix/Languages");
  EXPECT_EQ(ResourceFolder(installedBin), installed);

  const std::string portable = root.MakeFolder("portable");
  root.MakeFolder("portable/Languages");
  EXPECT_EQ(ResourceFolder(portable), portable);

  const std::string lone = root.MakeFolder("lone");
  EXPECT_EQ(ResourceFolder(lone), lone);
  EXPECT_EQ(ResourceFolder(""), "");
}

}  // namespace
}  // namespace veltrix
