#include "app/TipsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "support/TempFolder.h"

namespace veltrix {
namespace {

using namespace std::string_view_literals;
using testing::TempFolder;

// Shows tips one after another from `tip`, as repeated "Next Tip" does.
std::vector<std::int64_t> Shown(const TipsFile& file, std::int64_t tip, int count) {
  std::vector<std::int64_t> numbers;
  for (int i = 0; i < count; ++i) {
    if (!NextTip(file, tip)) break;
    numbers.push_back(tip);
  }
  return numbers;
}

TEST(TipsFileTest, HeadingAndStateByFileShape) {
  struct Case {
    const char* name;
    std::string_view bytes;
    const char* heading;
    bool loaded;
    std::int64_t lineCount;
  };
  const Case cases[] = {
      {"empty", "", "", false, 0},
      {"one line", "000=Did you know?\r\n", "", false, 0},
      {"two lines", "000=Did you know?\r\n001=a\r\n", " Error Tips Count!", false, 0},
      {"no heading", "001=a\r\n002=b\r\n003=c\r\n", " Error Tips File!", false, 0},
      {"heading first", "000=Did you know?\r\n001=a\r\n002=b\r\n", " Did you know?", true, 3},
      {"heading third", "001=a\n002=b\n000=Hint\n", " Hint", true, 3},
      {"first heading counts", "000=One\r000=Two\r001=a\r", " One", true, 3},
      {"binary noise", "\xff\xfe\0=\x01\r\n\r\n\n"sv, " Error Tips File!", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TipsFile file = ParseTipsFile(c.bytes);
    EXPECT_EQ(file.Heading, c.heading);
    EXPECT_EQ(file.Loaded, c.loaded);
    std::int64_t tip = 0;
    if (c.loaded) {
      EXPECT_EQ(file.LineCount, c.lineCount);
    } else {
      EXPECT_FALSE(NextTip(file, tip));
    }
  }
}

TEST(TipsFileTest, TipsComeRoundInNumberOrderWhateverTheLineOrder) {
  const TipsFile forward = ParseTipsFile("000=H\r\n001=a\r\n002=b\r\n003=c\r\n");
  const TipsFile backward = ParseTipsFile("000=H\r\n003=c\r\n002=b\r\n001=a\r\n");
  for (const TipsFile* file : {&forward, &backward}) {
    EXPECT_EQ(Shown(*file, 0, 5), (std::vector<std::int64_t>{1, 2, 3, 1, 2}));
    EXPECT_EQ(Shown(*file, 3, 1), (std::vector<std::int64_t>{1}));
    // A number stored past the file's tips, or below zero, starts again at 1.
    EXPECT_EQ(Shown(*file, 2147483647, 1), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(Shown(*file, -7, 1), (std::vector<std::int64_t>{1}));
  }
}

TEST(TipsFileTest, MissingAndEmptyTipsAreSkippedAndARoundEnds) {
  // Five lines offer tips 1 to 4; 2 has no line and 3 no text.
  const TipsFile file = ParseTipsFile("000=H\n001=a\n003=\n004=d\nnote\n");
  EXPECT_EQ(Shown(file, 0, 4), (std::vector<std::int64_t>{1, 4, 1, 4}));
  // A tip numbered beyond the lines is never offered; with nothing left the
  // search stops after one round and the number stays.
  const TipsFile none = ParseTipsFile("000=H\n005=far\nx\n");
  std::int64_t tip = 1;
  EXPECT_FALSE(NextTip(none, tip));
  EXPECT_EQ(tip, 1);
}

TEST(TipsFileTest, NumbersAreMatchedAsWrittenAndLineBreaksExpand) {
  const TipsFile file = ParseTipsFile("000=H\n0001=wrong\n001=one&&&two&&&three\n002=x\n");
  std::int64_t tip = 0;
  EXPECT_EQ(NextTip(file, tip), "one\r\ntwo\r\nthree");
  EXPECT_EQ(tip, 1);
}

TEST(TipsFileTest, ReadingNamesWhatIsWrongWithTheFile) {
  TempFolder folder;
  EXPECT_EQ(ReadTipsFile(folder.Folder() + "tips.tps").Heading, " File 'tips.tps' not found!");

  const std::string path = folder.Folder() + "tips.tps";
  std::ofstream(path, std::ios::binary) << "000=Hello\r\n001=a\r\n002=b\r\n";
  const TipsFile file = ReadTipsFile(path);
  EXPECT_TRUE(file.Loaded);
  EXPECT_EQ(file.Heading, " Hello");

  // A file too large to hold is refused without being read in.
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(MaxTipsFileBytes) + 1), 0);
  EXPECT_EQ(ReadTipsFile(path).Heading, " Error File 'tips.tps'!");
}

}  // namespace
}  // namespace veltrix
