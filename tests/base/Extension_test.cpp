#include "base/Extension.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// The extension belongs to the last component whichever separator ends the
// folder part, so a dot in a folder's name never counts.
TEST(ExtensionTest, PathExtensionTable) {
  struct Case {
    const char* path;
    const char* extension;
  };
  const Case cases[] = {
      {"a.html", ".html"},
      {"docs\\a.HTM", ".HTM"},
      {"/site/docs/a.gif", ".gif"},
      {"v1.0\\README", ""},
      {"v1.0/README", ""},
      {"README", ""},
      {"a.", "."},
      {"a.html.bak", ".bak"},
      {".profile", ".profile"},
      {"dir.php\\", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PathExtension(c.path), c.extension) << c.path;
}

// A name setting loses everything from its last dot, separators or not.
TEST(ExtensionTest, WithoutExtensionCutsAtTheLastDot) {
  EXPECT_EQ(WithoutExtension("index.html"), "index");
  EXPECT_EQ(WithoutExtension("toc.v2.htm"), "toc.v2");
  EXPECT_EQ(WithoutExtension("index"), "index");
  EXPECT_EQ(WithoutExtension(".html"), "");
}

}  // namespace
}  // namespace veltrix
