#include "i18n/CaptionTable.h"

#include <gtest/gtest.h>

#include <set>

namespace veltrix {
namespace {

// The window's captions read exactly the slots of its menus, controls and
// tooltips: 002-033, 035-052 (less the messages) and the column headers;
// the accessible names add "Processing" and "Choose Folder".
TEST(CaptionTableTest, CoversEverySlotTheWindowShows) {
  std::set<int> used;
  std::set<std::string_view> keys;
  for (const CaptionEntry& entry : CaptionTable()) {
    if (entry.Slot != 0) used.insert(entry.Slot);
    if (entry.SecondSlot != 0) used.insert(entry.SecondSlot);
    EXPECT_TRUE(keys.insert(entry.Key).second) << "duplicate key " << entry.Key;
  }
  std::set<int> expected;
  for (int slot = 2; slot <= 52; ++slot) expected.insert(slot);
  expected.erase(34);  // the maker's line is fixed text
  expected.insert(72);
  expected.insert(73);
  expected.insert(118);
  expected.insert(148);
  EXPECT_EQ(used, expected);
}

// A language that fills every slot relabels every caption but the fixed ones.
TEST(CaptionTableTest, LanguageRelabelsEverything) {
  InterfaceStrings english;
  InterfaceStrings other;
  for (int slot = 1; slot <= 156; ++slot) other.Set(slot, "L" + std::to_string(slot));
  int fixed = 0;
  for (const CaptionEntry& entry : CaptionTable()) {
    if (entry.Slot == 0) {
      ++fixed;
      EXPECT_EQ(CaptionText(entry, english), CaptionText(entry, other)) << entry.Key;
    } else {
      EXPECT_NE(CaptionText(entry, english), CaptionText(entry, other)) << entry.Key;
    }
  }
  EXPECT_EQ(fixed, 7);  // four type boxes, the home page item, two accessible names
}

// How the pieces join: shortcut after a tab, fixed suffixes, two slots.
TEST(CaptionTableTest, TextsAsTheWindowShowsThem) {
  const InterfaceStrings strings;
  struct Case {
    CaptionId id;
    std::string text;
  };
  const Case cases[] = {
      {CaptionId::SelectFolder, "Select Folder To Index...\tCtrl+D"},
      {CaptionId::RenameFile, "Rename"},
      {CaptionId::DeleteFile, "Delete\tDel"},
      {CaptionId::PopupDeleteItem, "Delete Selected Item\tCtrl+Del"},
      {CaptionId::OthersBox, "Others (*.exe, *.msi, *.zip, *.rar, *.arj)"},
      {CaptionId::HhcRadio, "As File HHC (HTML Help Contents)"},
      {CaptionId::HhcAndPageRadio, "As File HHC with Single HTML"},
      {CaptionId::HomePage, "Veltrix on the Web "},
      {CaptionId::TipStartIndexing, "Start Indexing"},
      {CaptionId::FileMenu, "&File"},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionText(c.id, strings), c.text);
}

}  // namespace
}  // namespace veltrix
