#include "app/OptionsLists.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// The charset between the brackets, the whole text without them, and the
// row an Encoding selects (exact-case substring, row 0 when none).
TEST(OptionsLists, Encodings) {
  EXPECT_EQ(EncodingRows().size(), 30u);
  EXPECT_EQ(EncodingOfText("None"), "None");
  EXPECT_EQ(EncodingOfText("Cyrillic (koi8-r) - [KOI8-R]"), "KOI8-R");
  EXPECT_EQ(EncodingOfText("[my-charset]"), "my-charset");
  EXPECT_EQ(EncodingOfText("open [only"), "only");
  EXPECT_EQ(EncodingOfText("close] only"), "close");
  EXPECT_EQ(EncodingRowOf("windows-1251"), 13u);
  EXPECT_EQ(EncodingRowOf("none"), 0u);
  EXPECT_EQ(EncodingRowOf("UTF-8"), 28u);
  EXPECT_EQ(EncodingRowOf("my-charset"), 0u);
}

// Up from row 0 gives the last row, Down from the last gives row 0.
TEST(OptionsLists, WrapRow) {
  EXPECT_EQ(WrapRow(0, 7, -1), 6);
  EXPECT_EQ(WrapRow(6, 7, +1), 0);
  EXPECT_EQ(WrapRow(3, 7, +1), 4);
  EXPECT_EQ(WrapRow(9, 7, +1), 1);
}

}  // namespace
}  // namespace veltrix
