/*
 * Reads the Tip of the Day file into a TipsFile and hands out its tips one at a time. ReadTipsFile
 * checks that the file exists and is not too large, then passes its bytes to ParseTipsFile.
 * ParseTipsFile keys each "number=text" line by the text before its first '=' and takes the
 * heading from the "000" line. NextTip needs a TipsFile with Loaded set, which only a successful
 * parse gives. It steps through the numbers, builds each lookup key with TipKey and converts the
 * text found with WithLineBreaks.
 */
#include "app/TipsFile.h"

#include <filesystem>
#include <system_error>

#include "base/Text.h"
#include "platform/Files.h"

namespace veltrix {
namespace {

// "1" -> "001", "1000" stays: the tip numbers as the file writes them.
std::string TipKey(std::int64_t number) {
  // Pads to three digits: 7 becomes "007" and 42 becomes "042", while 1000 is looked up as "1000".
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // compare takes at most three bytes, so a trailing "&" or "&&" at the end of the text is
    // copied unchanged.
    if (text.compare(at, 3, "&&&") == 0) {
      out += "\r\n";
      at += 3;
    } else {
      out += text[at++];
    }
  }
  return out;
}

}  // namespace

TipsFile ParseTipsFile(std::string_view bytes) {
  TipsFile file;
  const std::vector<std::string> lines = SplitLines(bytes);
  // Fewer than two lines leaves Heading empty and Loaded false.
  if (lines.size() < 2) return file;
  if (lines.size() == 2) {
    file.Heading = " Error Tips Count!";
    return file;
  }
  bool headingFound = false;
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string number = ToLowerAscii(std::string_view(line).substr(0, equals));
    if (!headingFound && number == "000") {
      headingFound = true;
      file.Heading = " " + line.substr(equals + 1);
    }
    // try_emplace keeps the first line of each number, and the "000" heading line is stored too.
    // The text is everything after the first '=', so any later '=' stays in the tip.
    file.Tips.try_emplace(std::move(number), line.substr(equals + 1));
  }
  if (!headingFound) {
    file.Heading = " Error Tips File!";
    file.Tips.clear();
    return file;
  }
  file.Loaded = true;
  // Every line counts here, including lines without '=', so NextTip's range follows the file's
  // length rather than the number of tips.
  file.LineCount = static_cast<std::int64_t>(lines.size());
  return file;
}

TipsFile ReadTipsFile(const std::string& path) {
  TipsFile file;
  if (!FileExists(path)) {
    file.Heading = " File 'tips.tps' not found!";
    return file;
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  std::string bytes;
  if (error || size > MaxTipsFileBytes || !ReadWholeFile(path, bytes, error) ||
      bytes.size() > MaxTipsFileBytes) {
    file.Heading = " Error File 'tips.tps'!";
    return file;
  }
  return ParseTipsFile(bytes);
}

std::optional<std::string> NextTip(const TipsFile& file, std::int64_t& tip) {
  if (!file.Loaded) return std::nullopt;
  // One full round over the numbers 1 to LineCount - 1 at most.
  std::int64_t number = tip < 0 ? 0 : tip;
  // Tries LineCount - 1 numbers, never 0, so the heading is never shown as a tip. With LineCount 4
  // and tip 3 it tries 1, 2 and then 3, so a single tip is shown again. A stale tip at or above
  // LineCount wraps to 1 on the first step.
  for (std::int64_t tried = 1; tried < file.LineCount; ++tried) {
    ++number;
    if (number >= file.LineCount) number = 1;
    const auto found = file.Tips.find(TipKey(number));
    if (found != file.Tips.end() && !found->second.empty()) {
      tip = number;
      return WithLineBreaks(found->second);
    }
  }
  return std::nullopt;
}

}  // namespace veltrix
