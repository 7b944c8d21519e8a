#pragma once

#include <span>
#include <string>
#include <string_view>

namespace veltrix::cli {

// The word of `candidates` closest to `word` by edit distance (insertions,
// deletions, substitutions and swaps of neighbours, ASCII case folded), or
// an empty view when none is within reach of a typo: at most 2 edits and
// fewer than the word's own length.
std::string_view ClosestWord(std::string_view word, std::span<const std::string_view> candidates);

// "unknown command "WORD"", with "; did you mean "X"?" when one is close.
std::string UnknownWordMessage(std::string_view what, std::string_view word,
                               std::span<const std::string_view> candidates);

}  // namespace veltrix::cli
