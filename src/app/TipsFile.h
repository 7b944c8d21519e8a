#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The Tip of the Day's file: a heading line "000=..." and numbered tips
// "001=...", "002=...", in any order; "&&&" in a tip is a line break.
namespace veltrix {

struct TipsFile {
  // What the heading box shows: a blank and the heading when the file is
  // usable, else a blank and what is wrong with it (empty for a file of
  // fewer than two lines).
  std::string Heading;
  bool Loaded = false;         // the heading line was found
  std::int64_t LineCount = 0;  // lines in the file; tips 1 to LineCount - 1 are offered
  // The text of the first line of each number, by the number as written.
  std::unordered_map<std::string, std::string> Tips;
};

// Larger files are refused as unreadable rather than held in memory.
inline constexpr std::size_t MaxTipsFileBytes = 16 * 1024 * 1024;

// Reads the tips file at `path` (missing: " File 'tips.tps' not found!";
// unreadable or too large: " Error File 'tips.tps'!").
TipsFile ReadTipsFile(const std::string& path);

// The file's contents: two lines give " Error Tips Count!"; three or more
// without a "000=" line give " Error Tips File!".
TipsFile ParseTipsFile(std::string_view bytes);

// The tip after `tip` (the number shown last, 0 before any): the next number
// with a non-empty tip, wrapping from LineCount - 1 back to 1. `tip` becomes
// its number; the text comes with every "&&&" turned into CR LF. Nothing,
// and `tip` unchanged, when the file is not loaded or no number has a tip.
std::optional<std::string> NextTip(const TipsFile& file, std::int64_t& tip);

}  // namespace veltrix
