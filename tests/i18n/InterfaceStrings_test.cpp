#include "i18n/InterfaceStrings.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// The English table sits in its slots and the unused slots are empty.
TEST(InterfaceStrings, EnglishTextsByslot) {
  InterfaceStrings strings;
  EXPECT_EQ(strings[1], "Table of Contents");
  EXPECT_EQ(strings[28], "Collapse All ");
  EXPECT_EQ(strings[34], "");
  EXPECT_EQ(strings[58], "File with filename \"$\" already exists. Do you want to overwrite it?");
  EXPECT_EQ(strings[150], "Stop");
  EXPECT_EQ(strings[151], "");
  EXPECT_EQ(strings[0], "");
  EXPECT_EQ(strings[162], "");
}

// Our own slots from 900 hold their English texts; the numbers around both
// ranges hold none, and Set reaches only the slots there are.
TEST(InterfaceStrings, OwnSlots) {
  InterfaceStrings strings;
  EXPECT_EQ(strings[900], "\"$\" is not a valid file name!");
  EXPECT_EQ(strings[914], "Priority not permitted");
  for (int slot = 900; slot <= 917; ++slot) {
    EXPECT_FALSE(strings[slot].empty()) << slot;
    EXPECT_EQ(strings[slot], InterfaceStrings::English(slot)) << slot;
  }
  EXPECT_EQ(strings[949], "");
  for (int outside : {899, 1000, 500}) {
    strings.Set(outside, "x");
    EXPECT_EQ(strings[outside], "") << outside;
  }
  strings.Set(949, "last");
  EXPECT_EQ(strings[949], "last");
  strings.Set(900, "eigen");
  strings.ResetToEnglish();
  EXPECT_EQ(strings[900], "\"$\" is not a valid file name!");
  EXPECT_EQ(strings[949], "");
}

// Both insertion rules: the first "$" is replaced; without one the name
// stands in for the first character.
TEST(InterfaceStrings, InsertName) {
  EXPECT_EQ(InsertName("File with filename \"$\" not found!", "index.chm"),
            "File with filename \"index.chm\" not found!");
  EXPECT_EQ(InsertName("a$b$c", "X"), "aXb$c");
  EXPECT_EQ(InsertName("?cannot", "Name"), "Namecannot");
  EXPECT_EQ(InsertName("", "Name"), "Name");
}

}  // namespace
}  // namespace veltrix
