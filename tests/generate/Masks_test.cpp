#include "generate/Masks.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// The mask test is a substring test of the lower-cased extension, so
// fragments pass too; a name without extension passes everything.
TEST(MasksTest, PassesMaskTable) {
  struct Case {
    const char* path;
    bool page;
    bool script;
  };
  const Case cases[] = {
      {"a.htm", true, false},           {"a.html", true, false}, {"docs\\a.HTML", true, false},
      {"a.shtml", true, false},         {"a.php", true, true},   {"a.php3", true, true},
      {"a.PHTML", true, true},          {"a.ht", true, false},   {"a.sh", true, false},
      {"a.gif", false, false},          {"a.txt", false, false}, {"README", true, true},
      {"v1.0\\README", true, true},     {"a.", true, true},      {"a.html.bak", false, false},
      {"dir.php\\a.gif", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PassesMask(c.path, PageMask), c.page) << c.path;
    EXPECT_EQ(PassesMask(c.path, ScriptMask), c.script) << c.path;
  }
}

}  // namespace
}  // namespace veltrix
