// libFuzzer target for the language file reader, checked against a plain
// reading of the same rules. Built with VELTRIX_FUZZ=ON (fuzz/run.sh).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"
#include "i18n/LanguageFile.h"

namespace {

// The first line (from line `firstLine` on) that starts with `key` and "=",
// key case folded; its value trimmed. False when there is none.
bool ReferenceValue(const std::vector<std::string>& lines, std::string_view key,
                    std::size_t firstLine, std::string& value) {
  for (std::size_t i = firstLine; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.size() <= key.size() || line[key.size()] != '=') continue;
    if (!veltrix::EqualsNoCase(line.substr(0, key.size()), key)) continue;
    value = veltrix::TrimLanguageValue(line.substr(key.size() + 1));
    return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const veltrix::LanguageFile file(bytes);
  const std::vector<std::string> lines = veltrix::SplitLines(bytes);

  if (file.HasNoLines() != bytes.empty()) std::abort();
  for (std::string_view key : {"program", "version", "lang", "cp", "name", "email"}) {
    std::string expected;
    ReferenceValue(lines, key, 0, expected);
    if (file.Value(key) != expected) std::abort();
    std::string later;
    const bool hasLater = ReferenceValue(lines, key, 1, expected);
    if (file.FindAfterFirstLine(key, later) != hasLater || (hasLater && later != expected)) {
      std::abort();
    }
  }
  for (int slot = 0; slot <= veltrix::LanguageFile::LastSlot + 1; ++slot) {
    std::string expected;
    if (slot >= 1 && slot <= veltrix::LanguageFile::LastSlot) {
      char key[4] = {char('0' + slot / 100), char('0' + slot / 10 % 10), char('0' + slot % 10)};
      ReferenceValue(lines, std::string_view(key, 3), 0, expected);
    }
    if (file.SlotText(slot) != expected) std::abort();
  }
  file.IsForThisProgram();
  return 0;
}
