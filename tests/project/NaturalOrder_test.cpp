#include "project/NaturalOrder.h"

#include <gtest/gtest.h>

#include <random>

namespace veltrix {
namespace {

struct CompareCase {
  const char* a;
  const char* b;
  int expected;
};

// The comparison decides only between names that differ in an embedded number.
TEST(NaturalCompare, Cases) {
  const CompareCase cases[] = {
      {"chapter9", "chapter10", -1},
      {"chapter10", "chapter9", 1},
      {"page2.htm", "Page10.htm", -1},  // prefixes fold case
      {"a", "b", 0},                    // no digits: no decision
      {"a1", "b2", 0},                  // different prefixes
      {"ab1", "a1", 0},                 // prefixes of different length
      {"a10b", "a9b", 1},
      {"x1y2", "x1y3", -1},  // equal first numbers: the rest decides
      {"x1y2", "x1z1", 0},   // the rests' prefixes differ
      {"x1", "x1y2", 0},     // one rest empty
      {"x1.htm", "x1.htm", 0},
      {"007", "7", 0},                                                // equal by value
      {"n99999999999999999999999", "n100000000000000000000000", -1},  // no overflow
      {"1a", "2a", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NaturalCompare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

std::vector<std::string> InsertAll(const std::vector<std::string>& names) {
  std::vector<std::string> list;
  for (const auto& name : names) NaturalInsert(list, name);
  return list;
}

// Listing order page1, page10, page2 comes out in number order; names that
// cannot be compared keep the order they arrived in.
TEST(NaturalInsert, OrdersNumbersKeepsTheRest) {
  EXPECT_EQ(
      InsertAll({"page1.htm", "page10.htm", "page2.htm", "index.htm", "about.htm"}),
      (std::vector<std::string>{"page1.htm", "page2.htm", "page10.htm", "index.htm", "about.htm"}));
  // Different first characters never move past each other.
  EXPECT_EQ(InsertAll({"b10", "B2", "b3"}), (std::vector<std::string>{"b3", "b10", "B2"}));
  // Digits count as one first-character class.
  EXPECT_EQ(InsertAll({"10 x", "9 x"}), (std::vector<std::string>{"9 x", "10 x"}));
}

// With state codes the code is skipped for comparing and given to the new element.
TEST(NaturalInsert, WithCodes) {
  std::vector<std::string> list{"0page10.htm", "2", "1page3.htm"};
  NaturalInsert(list, "page5.htm", true, '1');
  EXPECT_EQ(list, (std::vector<std::string>{"1page5.htm", "0page10.htm", "2", "1page3.htm"}));
}

std::string RandomName(std::mt19937& random) {
  static const std::string alphabet = "aAbB01239._\\x";
  std::uniform_int_distribution<int> length(0, 7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string name;
  for (int n = length(random); n > 0; --n) name += alphabet[pick(random)];
  return name;
}

// The fast sequence gives exactly the order of repeated NaturalInsert.
TEST(NaturalSequence, MatchesRepeatedInsertion) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> names;
    const int count = 1 + round % 60;
    for (int i = 0; i < count; ++i) names.push_back(RandomName(random));
    NaturalSequence sequence;
    for (const auto& name : names) sequence.Insert(name);
    const std::vector<std::string_view> ordered = sequence.Take();
    ASSERT_EQ(std::vector<std::string>(ordered.begin(), ordered.end()), InsertAll(names))
        << "round " << round;
  }
}

// Twenty thousand numbered names in listing order come out in number order.
TEST(NaturalSequence, ManyNumberedNames) {
  std::vector<std::string> names;
  for (int i = 1; i <= 20000; ++i) names.push_back("file" + std::to_string(i) + ".htm");
  std::sort(names.begin(), names.end());
  NaturalSequence sequence;
  for (const auto& name : names) sequence.Insert(name);
  const auto ordered = sequence.Take();
  ASSERT_EQ(ordered.size(), 20000u);
  for (int i = 0; i < 20000; ++i) ASSERT_EQ(ordered[i], "file" + std::to_string(i + 1) + ".htm");
}

}  // namespace
}  // namespace veltrix
