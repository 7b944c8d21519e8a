#include "base/StringViewSet.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <unordered_set>

namespace veltrix {
namespace {

// Against the standard set, through growth from empty and from a reserve,
// with the empty text and texts that differ only late.
TEST(StringViewSetTest, AgreesWithTheStandardSetThroughGrowth) {
  for (std::size_t reserved : {0u, 1000u}) {
    StringViewSet set;
    EXPECT_FALSE(set.Contains("anything"));
    set.Reserve(reserved);
    std::unordered_set<std::string> expected;
    std::deque<std::string> kept;  // the set's texts live here
    int keepCalls = 0;
    const auto keep = [&](std::string_view text) -> std::string_view {
      ++keepCalls;
      return kept.emplace_back(text);
    };
    for (int i = 0; i < 5000; ++i) {
      const std::string text =
          i % 7 == 0 ? std::string() : "chapter\\page" + std::to_string(i % 3001);
      ASSERT_EQ(set.Insert(text, keep), expected.insert(text).second) << text;
    }
    EXPECT_EQ(set.size(), expected.size());
    EXPECT_EQ(keepCalls, static_cast<int>(expected.size()));  // copies only for new texts
    for (const std::string& text : expected) EXPECT_TRUE(set.Contains(text)) << text;
    EXPECT_FALSE(set.Contains("chapter\\page3001"));
    EXPECT_FALSE(set.Contains("chapter\\page"));
  }
}

}  // namespace
}  // namespace veltrix
