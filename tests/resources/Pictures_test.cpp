// The pictures shipped in resources/Images: the numbered index-tree pictures and
// the navigation buttons that generated pages refer to by name.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace veltrix {
namespace {

namespace fs = std::filesystem;

const fs::path kImages = fs::path(VELTRIX_RESOURCES_DIR) / "Images";

struct GifFacts {
  bool readable = false;
  std::string signature;
  int width = 0;
  int height = 0;
  bool transparent = false;  // a graphic control block with the transparency flag
};

int Word(const std::vector<unsigned char>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// Reads the header and walks the blocks up to the first image, far enough to
// see whether the picture has a transparent colour.
GifFacts ReadGif(const fs::path& path) {
  GifFacts facts;
  std::ifstream in(path, std::ios::binary);
  if (!in) return facts;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  if (b.size() < 13) return facts;
  facts.readable = true;
  facts.signature.assign(b.begin(), b.begin() + 6);
  facts.width = Word(b, 6);
  facts.height = Word(b, 8);
  size_t at = 13;
  if (b[10] & 0x80) at += 3u << ((b[10] & 0x07) + 1);
  while (at + 1 < b.size() && b[at] == 0x21) {
    const unsigned char label = b[at + 1];
    at += 2;
    if (label == 0xF9 && at + 1 < b.size() && b[at] >= 1 && (b[at + 1] & 0x01))
      facts.transparent = true;
    while (at < b.size() && b[at] != 0) at += b[at] + 1u;  // data sub-blocks
    ++at;                                                  // block terminator
  }
  return facts;
}

void ExpectPicture(const fs::path& path, int size) {
  SCOPED_TRACE(path.string());
  const GifFacts gif = ReadGif(path);
  ASSERT_TRUE(gif.readable) << "missing or truncated";
  EXPECT_EQ(gif.signature, "GIF89a");
  EXPECT_EQ(gif.width, size);
  EXPECT_EQ(gif.height, size);
  EXPECT_TRUE(gif.transparent) << "no transparent colour";
}

// Tree picture p is file (p + 1).gif: four folder sets, 34 topic pictures and
// the plain topic and folder pictures, 16 by 16 each.
TEST(Pictures, IndexTreePicturesOneToFortyFour) {
  for (int n = 1; n <= 44; ++n) ExpectPicture(kImages / (std::to_string(n) + ".gif"), 16);
  EXPECT_FALSE(fs::exists(kImages / "0.gif"));
  EXPECT_FALSE(fs::exists(kImages / "45.gif"));
}

// Seven colour sets of previous / contents / next buttons: 24 by 24 beside the
// numbered pictures (those are copied into output), 16 by 16 in the "16" folder.
TEST(Pictures, NavigationButtonsInBothSizes) {
  const char* sets[] = {"bl", "gn", "gr", "og", "ov", "rd", "tl"};
  const char* kinds[] = {"p", "c", "n"};
  for (const char* set : sets) {
    for (const char* kind : kinds) {
      const std::string name = std::string(set) + "_" + kind + ".gif";
      ExpectPicture(kImages / name, 24);
      ExpectPicture(kImages / "16" / name, 16);
    }
  }
}

}  // namespace
}  // namespace veltrix
