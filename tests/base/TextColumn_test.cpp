#include "base/TextColumn.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace veltrix {
namespace {

std::string RandomText(std::mt19937& random) {
  // Mostly short texts, some empty, now and then one larger than a block.
  const std::size_t length = random() % 50 == 0 ? 5000 + random() % 5000 : random() % 40;
  std::string text(length, 'a');
  for (char& c : text) c = static_cast<char>('a' + random() % 4);
  return text;
}

// Every change, in random order, leaves the same texts a plain vector of
// strings holds; copies taken on the way keep what they held while both
// sides go on changing (they share blocks), and compaction loses nothing.
TEST(TextColumnTest, MatchesAVectorOfStringsThroughRandomEdits) {
  std::mt19937 random(20261214);
  for (int round = 0; round < 20; ++round) {
    TextColumn column;
    std::vector<std::string> reference;
    std::vector<std::pair<TextColumn, std::vector<std::string>>> copies;
    for (int step = 0; step < 3000; ++step) {
      const std::string text = RandomText(random);
      const std::size_t size = reference.size();
      switch (random() % 9) {
        case 0:
        case 1:
        case 2:
          column.push_back(text);
          reference.push_back(text);
          break;
        case 3:
          if (size > 0) {
            const std::size_t i = random() % size;
            column.set(i, text);
            reference[i] = text;
          }
          break;
        case 4: {
          const std::size_t i = random() % (size + 1);
          column.insert(i, text);
          reference.insert(reference.begin() + static_cast<std::ptrdiff_t>(i), text);
          break;
        }
        case 5:
          if (size > 0) {
            const std::size_t first = random() % size;
            const std::size_t count = random() % 4;
            column.erase(first, count);
            reference.erase(
                reference.begin() + static_cast<std::ptrdiff_t>(first),
                reference.begin() + static_cast<std::ptrdiff_t>(std::min(size, first + count)));
          }
          break;
        case 6:
          if (size > 2) {
            std::size_t a = random() % size, b = random() % size, c = random() % (size + 1);
            if (a > b) std::swap(a, b);
            if (b > c) std::swap(b, c);
            if (a > b) std::swap(a, b);
            column.rotate(a, b, c);
            std::rotate(reference.begin() + static_cast<std::ptrdiff_t>(a),
                        reference.begin() + static_cast<std::ptrdiff_t>(b),
                        reference.begin() + static_cast<std::ptrdiff_t>(c));
          }
          break;
        case 7:
          if (random() % 20 == 0) copies.emplace_back(column, reference);
          break;
        case 8:
          if (random() % 200 == 0) {
            const std::size_t count = random() % 100;
            column.assign(count, text);
            reference.assign(count, text);
          }
          break;
      }
      ASSERT_EQ(column, reference) << "round " << round << " step " << step;
    }
    for (const auto& [copy, held] : copies) ASSERT_EQ(copy, held) << "round " << round;
  }
}

// Appending keeps earlier views valid: a caller may hold them while the
// column grows, as the ordering of a scan does.
TEST(TextColumnTest, PushBackKeepsEarlierViews) {
  TextColumn column;
  column.push_back("first");
  const std::string_view first = column[0];
  for (int i = 0; i < 100000; ++i) column.push_back("text number " + std::to_string(i));
  EXPECT_EQ(first, "first");
  EXPECT_EQ(first.data(), column[0].data());
}

// A copy shares the stored bytes; neither side's later appends can write
// into what the other reads.
TEST(TextColumnTest, CopiesShareBytesWithoutSeeingEachOthersChanges) {
  TextColumn original{"alpha", "beta"};
  TextColumn copy = original;
  EXPECT_EQ(copy[0].data(), original[0].data());
  original.push_back("gamma");
  copy.push_back("delta");
  original.set(0, "ALPHA");
  EXPECT_EQ(original, (std::vector<std::string>{"ALPHA", "beta", "gamma"}));
  EXPECT_EQ(copy, (std::vector<std::string>{"alpha", "beta", "delta"}));
}

// Many replacements of large texts end in a compaction, not in memory held
// for every text ever stored; the texts stay as they were set.
TEST(TextColumnTest, ReplacedTextsAreCompactedAway) {
  TextColumn column;
  const std::string large(1000, 'x');
  for (int i = 0; i < 100; ++i) column.push_back(large + std::to_string(i));
  const char* before = column[0].data();
  for (int round = 0; round < 100; ++round) {
    for (std::size_t i = 0; i < column.size(); ++i) {
      column.set(i, large + std::to_string(round) + "/" + std::to_string(i));
    }
  }
  EXPECT_NE(column[0].data(), before);
  EXPECT_LT(column.stored_bytes(), std::size_t{2} << 20);
  EXPECT_EQ(column[99], large + "99/99");
}

// Held bytes (a file read once) serve as storage without a copy and are never
// written; a selection shares its source's bytes and outlives it.
TEST(TextColumnTest, HeldBytesAndSharedSelections) {
  const auto file = std::make_shared<const std::string>("alpha,beta,gamma");
  TextColumn column;
  column.hold(std::shared_ptr<const char[]>(file, file->data()));
  const std::string_view text = *file;
  column.push_back_held(text.substr(0, 5));
  column.push_back_held(text.substr(6, 4));
  column.push_back("delta");
  column.set(0, "ALPHA");
  EXPECT_EQ(*file, "alpha,beta,gamma");
  EXPECT_EQ(column[1].data(), file->data() + 6);
  EXPECT_EQ(column, (std::vector<std::string>{"ALPHA", "beta", "delta"}));

  const std::vector<std::size_t> picked{2, 1};
  TextColumn selection = column.shared_selection(picked);
  EXPECT_EQ(selection[1].data(), column[1].data());
  column = TextColumn{};
  selection.push_back("epsilon");
  EXPECT_EQ(selection, (std::vector<std::string>{"delta", "beta", "epsilon"}));
}

}  // namespace
}  // namespace veltrix
