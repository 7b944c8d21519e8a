#include "project/ExcludePatterns.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

struct GlobCase {
  const char* pattern;
  const char* text;
  bool matches;
};

// "*" stops at "/", "?" is one character, letters fold case.
TEST(ExcludePatterns, GlobMatching) {
  const GlobCase cases[] = {
      {"genindex*.html", "genindex-A.html", true},
      {"genindex*.html", "genindex.html", true},
      {"genindex*.html", "genindex.htm", false},
      {"*.HTML", "search.html", true},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},
      {"api/*", "api/x.html", true},
      {"api/*", "api/sub/x.html", false},
      {"*", "a/b", false},
      {"", "", true},
  };
  for (const GlobCase& c : cases) {
    EXPECT_EQ(GlobMatches(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
  }
}

// A pattern without "/" names a file or folder at any depth; one with "/"
// a path below the project folder.
TEST(ExcludePatterns, NamesAndPaths) {
  const ExcludePatterns exclude(" _static ; genindex*.html;;/api/private/ ");
  EXPECT_FALSE(exclude.Empty());
  EXPECT_TRUE(exclude.Excludes("_static", "_static"));
  EXPECT_TRUE(exclude.Excludes("docs\\_static", "_static"));
  EXPECT_TRUE(exclude.Excludes("genindex-B.html", "genindex-B.html"));
  EXPECT_TRUE(exclude.Excludes("api\\private", "private"));
  EXPECT_FALSE(exclude.Excludes("docs\\private", "private"));
  EXPECT_FALSE(exclude.Excludes("index.html", "index.html"));
  EXPECT_TRUE(ExcludePatterns(" ; ").Empty());
}

}  // namespace
}  // namespace veltrix
