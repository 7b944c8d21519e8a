#include "platform/FolderPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace veltrix {
namespace {

// Runs the test from `folder` and goes back to where it was afterwards.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(before_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path before_;
};

// Every way of naming a folder gives the one text ProjectFolder holds;
// relative names are read against the current folder, nothing on disk is
// consulted ("missing" does not exist).
TEST(NormalisedFolder, OneTextForEveryWayOfNamingAFolder) {
  testing::TempFolder temp;
  temp.MakeFolder("here/sub");
  const InFolder inHere(temp.path() / "here");
  // As the system names the current folder (the temporary folder may lie
  // behind a link).
  const std::string sep = testing::TempFolder::Separator();
  const std::string here = std::filesystem::current_path().string() + sep;
  const std::string above = std::filesystem::current_path().parent_path().string() + sep;
  // The top of the tree: "/", or on Windows the current folder's drive.
  const std::string top = here.front() == '/' ? "/" : here.substr(0, 2) + "/";
  const auto native = testing::TempFolder::Native;

  const struct {
    std::string path;
    std::string expected;
  } cases[] = {
      {top, native(top)},
      {top + "/", native(top)},
      {top + "..", native(top)},
      {top + "a/b", native(top + "a/b/")},
      {top + "a/b/", native(top + "a/b/")},
      {top + "a//b///", native(top + "a/b/")},
      {top + "a/./b/.", native(top + "a/b/")},
      {top + "a/b/..", native(top + "a/")},
      {top + "a/b/../", native(top + "a/")},
      {top + "a/../../c", native(top + "c/")},
      {".", here},
      {"./", here},
      {"sub", here + native("sub/")},
      {"sub//", here + native("sub/")},
      {"sub/..", here},
      {"..", above},
      {"../here/./sub/", here + native("sub/")},
      {"missing/x/..", here + native("missing/")},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalisedFolder(c.path), c.expected) << c.path;
}

}  // namespace
}  // namespace veltrix
