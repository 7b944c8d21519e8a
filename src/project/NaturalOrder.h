#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/StateCodes.h"

namespace veltrix {

// Number-aware comparison of two names: -1, 0 or 1. Names are compared by
// the run of digits after a common prefix (the prefixes folded to lower
// case must be equal), then by the rest in the same way. 0 means "no
// decision": callers keep the order they already have.
// chapter9 < chapter10, page2.htm < Page10.htm, a ~ b (0).
int NaturalCompare(std::string_view a, std::string_view b);

// Inserts `text` into `list` at its natural position: before the first
// element (skipping empty ones and those whose first character differs from
// the text's, unless both are digits) that NaturalCompare ranks after the
// text; at the end when there is none. With `withCode` each element carries
// a one-character state code in front, skipped for comparing, and the
// inserted element gets `code` in front.
void NaturalInsert(std::vector<std::string>& list, std::string_view text, bool withCode = false,
                   char code = StateCode::Eligible);

// Builds the same list as repeated NaturalInsert (without codes) into an
// initially empty list, in time close to linear: for many thousand names.
// It orders views: the texts must stay in place until Take.
class NaturalSequence {
 public:
  NaturalSequence();
  ~NaturalSequence();
  NaturalSequence(const NaturalSequence&) = delete;
  NaturalSequence& operator=(const NaturalSequence&) = delete;

  // Room for `count` names, so the list grows once.
  void Reserve(std::size_t count);
  void Insert(std::string_view text);
  std::size_t size() const;
  // The texts in their order; the sequence is empty afterwards.
  std::vector<std::string_view> Take();

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace veltrix
