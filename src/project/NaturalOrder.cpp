#include "project/NaturalOrder.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "project/Text.h"

namespace veltrix {
namespace {

// A name cut at its first run of digits.
struct NumberSplit {
  std::string_view prefix;  // before the first digit
  std::string_view number;  // the run of digits
  std::string_view rest;    // after the run
};

std::optional<NumberSplit> SplitAtNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !IsDigit(text[start])) ++start;
  if (start == text.size()) return std::nullopt;
  std::size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return NumberSplit{text.substr(0, start), text.substr(start, end - start), text.substr(end)};
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  return digits;
}

// Compares digit runs by value, whatever their length.
int CompareNumbers(std::string_view a, std::string_view b) {
  a = WithoutLeadingZeros(a);
  b = WithoutLeadingZeros(b);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int NaturalCompare(std::string_view a, std::string_view b) {
  for (;;) {
    const auto splitA = SplitAtNumber(a);
    if (!splitA) return 0;
    const auto splitB = SplitAtNumber(b);
    if (!splitB) return 0;
    if (!EqualsNoCase(splitA->prefix, splitB->prefix)) return 0;
    if (const int c = CompareNumbers(splitA->number, splitB->number); c != 0) return c;
    if (splitA->rest.empty() || splitB->rest.empty()) return 0;
    a = splitA->rest;
    b = splitB->rest;
  }
}

void NaturalInsert(std::vector<std::string>& list, std::string_view text, bool withCode,
                   char code) {
  std::string element;
  if (withCode) element += code;
  element.append(text);

  const std::size_t codeLength = withCode ? 1 : 0;
  if (!text.empty()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string_view other(list[i]);
      other.remove_prefix(std::min(codeLength, other.size()));
      if (other.empty()) continue;
      if (other[0] != text[0] && !(IsDigit(other[0]) && IsDigit(text[0]))) continue;
      if (NaturalCompare(text, other) == -1) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(element));
        return;
      }
    }
  }
  list.push_back(std::move(element));
}

// NaturalSequence keeps the names in a linked list and indexes them in a
// trie of comparison levels: level i groups the names that agree on
// everything NaturalCompare looks at before the i-th number (first
// character, folded prefixes, earlier numbers). Only names in one group can
// compare unequal at that level, and repeated insertion keeps each group
// ordered by its number. So the first name ranked after a new one is the
// first member of the next-higher number group at the deepest level that has
// one; every group remembers its first member in list order.
namespace {

struct NumberLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return CompareNumbers(a, b) < 0;
  }
};

using Position = std::list<std::string>::iterator;

struct Level;

struct NumberGroup {
  Position first;
  std::unordered_map<std::string, std::unique_ptr<Level>> next;  // by folded prefix
};

struct Level {
  std::map<std::string, NumberGroup, NumberLess> groups;  // by number value
};

struct Step {
  std::string prefix;  // folded
  std::string number;  // leading zeros removed
};

// The levels NaturalCompare walks for `text`; empty when it has no digit.
std::vector<Step> StepsOf(std::string_view text) {
  std::vector<Step> steps;
  for (;;) {
    const auto split = SplitAtNumber(text);
    if (!split) break;
    steps.push_back({ToLowerAscii(split->prefix), std::string(WithoutLeadingZeros(split->number))});
    if (split->rest.empty()) break;
    text = split->rest;
  }
  return steps;
}

}  // namespace

struct NaturalSequence::Impl {
  std::list<std::string> names;
  // First level, by first-character class (the character, or one class for
  // all digits) and folded prefix.
  std::unordered_map<std::string, std::unique_ptr<Level>> roots;

  static std::string RootKey(std::string_view text, const Step& first) {
    std::string key(1, IsDigit(text[0]) ? '0' : text[0]);
    key += first.prefix;
    return key;
  }

  void Insert(std::string text) {
    const std::vector<Step> steps = text.empty() ? std::vector<Step>{} : StepsOf(text);
    if (steps.empty()) {
      names.push_back(std::move(text));
      return;
    }
    const std::string rootKey = RootKey(text, steps[0]);

    // Find the deepest level with a higher number group.
    Position target = names.end();
    std::size_t targetDepth = 0;
    bool found = false;
    auto rootIt = roots.find(rootKey);
    Level* level = rootIt == roots.end() ? nullptr : rootIt->second.get();
    for (std::size_t depth = 0; level != nullptr && depth < steps.size(); ++depth) {
      auto& groups = level->groups;
      if (auto higher = groups.upper_bound(steps[depth].number); higher != groups.end()) {
        target = higher->second.first;
        targetDepth = depth;
        found = true;
      }
      auto same = groups.find(steps[depth].number);
      if (same == groups.end() || depth + 1 == steps.size()) break;
      auto child = same->second.next.find(steps[depth + 1].prefix);
      level = child == same->second.next.end() ? nullptr : child->second.get();
    }

    const Position inserted = names.insert(target, std::move(text));

    // Record the new name in its group at every level.
    auto& rootSlot = roots[rootKey];
    if (!rootSlot) rootSlot = std::make_unique<Level>();
    level = rootSlot.get();
    for (std::size_t depth = 0; depth < steps.size(); ++depth) {
      auto [group, created] = level->groups.try_emplace(steps[depth].number);
      if (created) {
        group->second.first = inserted;
      } else if (found && depth < targetDepth && group->second.first == target) {
        group->second.first = inserted;
      }
      if (depth + 1 == steps.size()) break;
      auto& childSlot = group->second.next[steps[depth + 1].prefix];
      if (!childSlot) childSlot = std::make_unique<Level>();
      level = childSlot.get();
    }
  }
};

NaturalSequence::NaturalSequence() : impl_(new Impl) {}
NaturalSequence::~NaturalSequence() { delete impl_; }

void NaturalSequence::Insert(std::string text) { impl_->Insert(std::move(text)); }

std::size_t NaturalSequence::size() const { return impl_->names.size(); }

std::vector<std::string> NaturalSequence::Take() {
  std::vector<std::string> result;
  result.reserve(impl_->names.size());
  for (auto& name : impl_->names) result.push_back(std::move(name));
  impl_->names.clear();
  impl_->roots.clear();
  return result;
}

}  // namespace veltrix
