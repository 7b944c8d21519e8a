/*
 * Checks MakeUniqueTitle and UniqueTitles against a plain reference rule: a title already present
 * gets "-k" appended, with the smallest k from 1 that is free, and with useName the suffix goes
 * before the last dot that follows the last backslash. A seeded random test claims titles one
 * after another through a UniqueTitles and through ClaimInto on a TextColumn, comparing each
 * result with the reference run against the titles claimed so far.
 */
#include "project/index/UniqueTitles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace veltrix {
namespace {

// The rule as stated, one linear search per candidate.
std::string LiteralUniqueTitle(std::string text, const std::vector<std::string>& existing,
                               bool useName) {
  auto contains = [&](const std::string& t) {
    return std::find(existing.begin(), existing.end(), t) != existing.end();
  };
  if (existing.empty() || !contains(text)) return text;
  std::string extension;
  if (useName) {
    const std::size_t dot = text.rfind('.');
    const std::size_t slash = text.rfind('\\');
    // The dot must come after the last backslash, so "x.y\z" has no extension: its dot sits in a
    // folder segment and "-1" goes at the end.
    if (dot != std::string::npos && (slash == std::string::npos || slash < dot)) {
      extension = text.substr(dot);
      text.resize(dot);
    }
  }
  // Counting from 1: "Intro" with "Intro" and "Intro-1" present tries "Intro-1", finds it taken,
  // and returns "Intro-2".
  for (long k = 1;; ++k) {
    std::string candidate = text + "-" + std::to_string(k) + extension;
    if (!contains(candidate)) return candidate;
  }
}

TEST(UniqueTitlesTest, Examples) {
  const std::vector<std::string> existing{"Intro", "Intro-1", "2docs\\a.htm", "x.y\\z"};
  EXPECT_EQ(MakeUniqueTitle("Intro", existing, false), "Intro-2");
  // Matching is case-sensitive, so "intro" is free beside "Intro".
  EXPECT_EQ(MakeUniqueTitle("intro", existing, false), "intro");
  EXPECT_EQ(MakeUniqueTitle("2docs\\a.htm", existing, true), "2docs\\a-1.htm");
  EXPECT_EQ(MakeUniqueTitle("2docs\\a.htm", existing, false), "2docs\\a.htm-1");
  EXPECT_EQ(MakeUniqueTitle("x.y\\z", existing, true), "x.y\\z-1");
  EXPECT_EQ(MakeUniqueTitle("Intro", {}, false), "Intro");
}

// Claiming one title after another gives what the literal rule gives against
// the growing list, including titles that look like earlier suffixes; so does
// claiming into a column, whose elements the claims then keep as their own.
TEST(UniqueTitlesTest, MatchesLiteralRuleOnRandomSequences) {
  // Stems such as "a-1", "a-1-1" and "-1" look like earlier suffixes, so a generated title can
  // collide with one claimed before.
  const char* stems[] = {"a", "A", "a-1", "a-2", "a-1-1", "d\\a", "x.y\\a", "", "-1"};
  const char* extensions[] = {"", ".htm", "-1.htm", ".htm-1", ".", "\\b"};
  // A fixed seed makes every run draw the same sequence.
  std::mt19937 random(7);
  for (bool useName : {false, true}) {
    for (int round = 0; round < 40; ++round) {
      std::vector<std::string> existing;
      UniqueTitles titles(useName);
      UniqueTitles intoColumn(useName);
      TextColumn column;
      // The first 0 to 3 titles are added as they are, duplicates included, so claiming also
      // starts from lists that are not empty.
      const int preset = static_cast<int>(random() % 4);
      for (int i = 0; i < 300; ++i) {
        std::string text = std::string(stems[random() % std::size(stems)]) +
                           extensions[random() % std::size(extensions)];
        if (i < preset) {
          existing.push_back(text);
          titles.Add(text);
          intoColumn.Add(text);
          continue;
        }
        const std::string expected = LiteralUniqueTitle(text, existing, useName);
        ASSERT_EQ(titles.Claim(text), expected) << text << " round " << round;
        intoColumn.ClaimInto(column, text);
        ASSERT_EQ(column.back(), expected) << text << " round " << round;
        existing.push_back(expected);
      }
    }
  }
}

}  // namespace
}  // namespace veltrix
