#include "project/DisplayText.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// Valid UTF-8 passes unchanged; anything else is read as Windows-1252.
TEST(DisplayTextTest, Utf8AsIsElseWindows1252) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},                                          // UTF-8 é
      {"caf\xE9", "caf\xC3\xA9"},                                              // Latin-1 é
      {"\x80 \x93quoted\x94", "\xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D"},  // € and curly quotes
      {"\x81", "\xC2\x81"},                              // undefined in 1252: the C1 control
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                  // overlong form is not UTF-8
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate is not UTF-8
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // above U+10FFFF
      {"cut \xE2\x82", "cut \xC3\xA2\xE2\x80\x9A"},                      // truncated sequence
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.bytes;
    EXPECT_TRUE(IsValidUtf8(DisplayText(c.bytes)));
  }
}

// An untouched Latin-1 text goes back byte for byte; an edited one as typed.
TEST(DisplayTextTest, StoredTextKeepsUntouchedBytes) {
  const std::string latin1 = "Caf\xE9";
  EXPECT_EQ(StoredText(latin1, DisplayText(latin1)), latin1);
  EXPECT_EQ(StoredText(latin1, "Caf\xC3\xA9s"), "Caf\xC3\xA9s");
  EXPECT_EQ(StoredText("Menu", "Men\xC3\xBC"), "Men\xC3\xBC");
}

}  // namespace
}  // namespace veltrix
