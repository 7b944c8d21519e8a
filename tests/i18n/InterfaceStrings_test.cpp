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
