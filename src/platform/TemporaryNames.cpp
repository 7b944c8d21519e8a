/*
 * Makes the short names of temporaries written beside a replaced file. It also recognises both
 * that form and the longer suffix form, so leftovers of either kind can be found.
 */
#include "platform/TemporaryNames.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/Files.h"

namespace veltrix {
namespace {

constexpr std::string_view kTemporaryPrefix = ".vtx-";
// What earlier versions put after the replaced file's name.
constexpr std::string_view kOldTemporaryInfix = ".vtx-tmp-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsAlphanumeric(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

}  // namespace

std::string RandomTemporaryName(std::mt19937_64& random) {
  std::string name(kTemporaryPrefix);
  for (std::size_t i = 0; i < kTemporaryLetters; ++i)
    name += kAlphabet[random() % kAlphabet.size()];
  return name;
}

bool IsTemporaryFileName(std::string_view name) {
  if (name.size() == kTemporaryPrefix.size() + kTemporaryLetters &&
      name.substr(0, kTemporaryPrefix.size()) == kTemporaryPrefix) {
    return IsAlphanumeric(name.substr(kTemporaryPrefix.size()));
  }
  const std::size_t tail = kOldTemporaryInfix.size() + kTemporaryLetters;
  // Suffix form example: "page.html.vtx-tmp-Ab12Cd" matches, since its last 15 characters are the
  // infix and six alphanumerics, and something comes before them.
  return name.size() > tail &&
         name.substr(name.size() - tail, kOldTemporaryInfix.size()) == kOldTemporaryInfix &&
         IsAlphanumeric(name.substr(name.size() - kTemporaryLetters));
}

}  // namespace veltrix
