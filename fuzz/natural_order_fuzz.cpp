// Differential libFuzzer target for the natural order: NaturalSequence must
// give exactly the order of repeated NaturalInsert, and NaturalInsert with
// state codes the same order as without. Built with VELTRIX_FUZZ=ON
// (fuzz/run.sh).
//
// Input: names separated by LF; at most 400 of them, since NaturalInsert is
// quadratic by design.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "project/NaturalOrder.h"

namespace {

bool SameTexts(const std::vector<std::string_view>& views, const std::vector<std::string>& texts) {
  return std::equal(views.begin(), views.end(), texts.begin(), texts.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> names;
  while (!bytes.empty() && names.size() < 400) {
    const std::size_t end = bytes.find('\n');
    names.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }

  std::vector<std::string> inserted;
  std::vector<std::string> coded;
  veltrix::NaturalSequence sequence;
  for (std::size_t i = 0; i < names.size(); ++i) {
    veltrix::NaturalInsert(inserted, names[i]);
    veltrix::NaturalInsert(coded, names[i], true, char('0' + i % 4));
    sequence.Insert(names[i]);
  }
  if (sequence.size() != names.size()) std::abort();
  if (!SameTexts(sequence.Take(), inserted)) std::abort();
  if (sequence.size() != 0) std::abort();
  for (std::size_t i = 0; i < coded.size(); ++i) {
    if (coded[i].empty() || std::string_view(coded[i]).substr(1) != inserted[i]) std::abort();
  }

  // A taken sequence starts over empty.
  for (const std::string& name : names) sequence.Insert(name);
  if (!SameTexts(sequence.Take(), inserted)) std::abort();
  return 0;
}
