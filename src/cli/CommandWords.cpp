/*
 * Suggests the closest known word for a mistyped command or key. EditDistance fills a full (n+1)
 * by (m+1) table of optimal string alignment distances with ASCII case folded. ClosestWord keeps
 * the candidate with the smallest distance under its limits, and UnknownWordMessage wraps the
 * result in the error text.
 */
#include "cli/CommandWords.h"

#include <algorithm>
#include <vector>

namespace veltrix::cli {
namespace {

// Only A to Z are folded; every other byte is compared as it is.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Optimal string alignment distance.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1;
      // The cheapest of deleting, inserting, or matching or substituting one character.
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // A swap of neighbours costs 1, so "cehck" is 1 from "check" instead of 2.
      if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
          Folded(a[i - 2]) == Folded(b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[n][m];
}

}  // namespace

std::string_view ClosestWord(std::string_view word, std::span<const std::string_view> candidates) {
  // Long words are no typos of a command or key; this also bounds the table.
  if (word.size() > 64) return {};
  std::string_view best;
  // Starting at 3 lets only distances 0 to 2 win. The strict < keeps the earlier candidate on
  // ties.
  std::size_t bestDistance = 3;
  for (std::string_view candidate : candidates) {
    const std::size_t distance = EditDistance(word, candidate);
    // The distance must also be below the word's length: a two-letter word is matched only within
    // 1 edit.
    if (distance < bestDistance && distance < word.size()) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

std::string UnknownWordMessage(std::string_view what, std::string_view word,
                               std::span<const std::string_view> candidates) {
  std::string message = "unknown ";
  message += what;
  message += " \"";
  message += word;
  message += '"';
  if (const std::string_view closest = ClosestWord(word, candidates); !closest.empty()) {
    message += "; did you mean \"";
    message += closest;
    message += "\"?";
  }
  return message;
}

}  // namespace veltrix::cli
