#include "project/SharedStringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrix {
namespace {

std::vector<std::string> Numbered(std::size_t count, const std::string& prefix = "s") {
  std::vector<std::string> strings;
  for (std::size_t i = 0; i < count; ++i) strings.push_back(prefix + std::to_string(i));
  return strings;
}

TextColumn Column(const std::vector<std::string>& strings) {
  return TextColumn(strings.begin(), strings.end());
}

std::vector<std::string> Read(const SharedStringList& list) {
  std::vector<std::string> strings;
  for (std::size_t i = 0; i < list.size(); ++i) strings.emplace_back(list[i]);
  return strings;
}

// One edit of a list of several chunks, as a command makes it.
struct EditCase {
  const char* name;
  void (*edit)(std::vector<std::string>&);
};

const EditCase Edits[] = {
    {"nothing", [](std::vector<std::string>&) {}},
    {"rename one in the middle", [](std::vector<std::string>& s) { s[2500] += " renamed"; }},
    {"delete one at the front", [](std::vector<std::string>& s) { s.erase(s.begin()); }},
    {"delete the last", [](std::vector<std::string>& s) { s.pop_back(); }},
    {"delete a run across chunks",
     [](std::vector<std::string>& s) { s.erase(s.begin() + 900, s.begin() + 2200); }},
    {"insert in the middle",
     [](std::vector<std::string>& s) { s.insert(s.begin() + 3000, 7, std::string("new")); }},
    {"move one to the end",
     [](std::vector<std::string>& s) {
       const std::string moved = s[10];
       s.erase(s.begin() + 10);
       s.push_back(moved);
     }},
    {"append", [](std::vector<std::string>& s) { s.push_back("last"); }},
    {"every string changed",
     [](std::vector<std::string>& s) {
       for (std::string& text : s) text += "x";
     }},
    {"emptied", [](std::vector<std::string>& s) { s.clear(); }},
    {"empty strings among them",
     [](std::vector<std::string>& s) { s.insert(s.begin() + 1024, 3, std::string()); }},
};

// A list taken beside an earlier one holds exactly the new strings, and
// shares the earlier list's chunks outside the edit; assigning it to the
// earlier strings gives the new ones, and the other way round.
TEST(SharedStringListTest, EditsAgainstPlainCopies) {
  const std::vector<std::string> before = Numbered(5000);
  const SharedStringList earlier = SharedStringList::Of(Column(before));
  ASSERT_EQ(Read(earlier), before);
  for (const EditCase& c : Edits) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> after = before;
    c.edit(after);
    const SharedStringList later = SharedStringList::Of(Column(after), &earlier);
    EXPECT_EQ(Read(later), after);
    EXPECT_EQ(later.ToVector(), after);

    TextColumn target = Column(before);
    later.AssignTo(target);
    EXPECT_EQ(target, after);
    earlier.AssignTo(target);
    EXPECT_EQ(target, before);
  }
}

// What an edit leaves alone is shared: a rename copies one chunk, and a
// delete near the front still shares every chunk after it.
TEST(SharedStringListTest, SharesWhatTheEditLeftAlone) {
  const std::vector<std::string> before = Numbered(10'000);
  const SharedStringList earlier = SharedStringList::Of(Column(before));
  std::vector<std::string> renamed = before;
  renamed[5000] = "renamed";
  const SharedStringList one = SharedStringList::Of(Column(renamed), &earlier);
  EXPECT_EQ(one.SharedChunks(earlier), one.SharedChunks(one) - 1);

  std::vector<std::string> shorter = before;
  shorter.erase(shorter.begin() + 5);
  const SharedStringList two = SharedStringList::Of(Column(shorter), &earlier);
  EXPECT_EQ(two.SharedChunks(earlier), two.SharedChunks(two) - 1);
  // A chain of edits keeps sharing with the list before it.
  shorter.erase(shorter.begin() + 9000);
  const SharedStringList three = SharedStringList::Of(Column(shorter), &two);
  EXPECT_EQ(Read(three), shorter);
  EXPECT_GE(three.SharedChunks(two), three.SharedChunks(three) - 2);
}

}  // namespace
}  // namespace veltrix
