// libFuzzer target for the Tip of the Day's file reader: any bytes parse, and
// walking the tips from any stored number stays within the file's numbers
// and gives texts with their "&&&" turned into line breaks. The input's first
// four bytes are the stored tip number (as index.ini would give it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/TipsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint32_t stored = 0;
  if (size >= sizeof stored) {
    std::memcpy(&stored, data, sizeof stored);
    data += sizeof stored;
    size -= sizeof stored;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const veltrix::TipsFile file = veltrix::ParseTipsFile(bytes);
  if (file.Loaded && file.Heading.empty()) std::abort();

  // A setting holds 0 .. 2147483647; below that the number is read as is.
  std::int64_t tip = static_cast<std::int64_t>(stored & 0x7fffffffu);
  if (stored & 0x80000000u) tip = -tip;
  for (int round = 0; round < 8; ++round) {
    const std::int64_t before = tip;
    const auto text = veltrix::NextTip(file, tip);
    if (!text) {
      if (tip != before) std::abort();  // no tip: the number stays
      break;
    }
    if (tip < 1 || tip >= file.LineCount) std::abort();
    if (text->find("&&&") != std::string::npos) std::abort();
  }
  return 0;
}
