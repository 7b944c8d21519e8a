#include "project/NaturalOrder.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "base/Text.h"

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
//
// Keys are views into the names themselves, which the caller keeps in place.
// The list is a vector of nodes linked by index: a name costs its view and
// two links, not a node allocation of its own.
namespace {

struct NumberLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareNumbers(a, b) < 0; }
};

// Hashing and equality of prefixes with ASCII case folded.
struct FoldedHash {
  std::size_t operator()(std::string_view text) const {
    std::size_t hash = 14695981039346656037ull;
    for (char c : text)
      hash = (hash ^ static_cast<unsigned char>(ToLowerAscii(c))) * 1099511628211ull;
    return hash;
  }
};
struct FoldedEqual {
  bool operator()(std::string_view a, std::string_view b) const { return EqualsNoCase(a, b); }
};

// The index lives in one arena: its many small nodes are never freed one by
// one, only all together when the sequence is taken.
using Position = std::uint32_t;  // a node of the list; kNoNode ends it
constexpr Position kNoNode = UINT32_MAX;

struct NameNode {
  std::string_view name;
  Position previous = kNoNode;
  Position next = kNoNode;
};

struct Level;
using LevelsByPrefix = std::pmr::unordered_map<std::string_view, Level*, FoldedHash, FoldedEqual>;

struct NumberGroup {
  Position first;
  LevelsByPrefix* next = nullptr;  // made when a name goes deeper
};

struct Level {
  explicit Level(std::pmr::memory_resource* arena) : groups(arena) {}
  std::pmr::map<std::string_view, NumberGroup, NumberLess> groups;  // by number value
};

struct Step {
  std::string_view prefix;  // compared with case folded
  std::string_view number;
  std::size_t end;  // offset in the name just after the number's digits
};

// The levels NaturalCompare walks for `name` (none when it has no digit).
// Levels that end within the first `common` bytes, which `name` shares with
// the name `previous` was made for, are taken from `previous`. Returns how
// many were.
std::size_t StepsOf(std::string_view name, std::vector<Step>& steps,
                    const std::vector<Step>& previous, std::size_t common) {
  steps.clear();
  while (steps.size() < previous.size() && previous[steps.size()].end < common) {
    steps.push_back(previous[steps.size()]);
  }
  const std::size_t shared = steps.size();
  // A shared level ends before the shared bytes do, so the name goes on.
  std::string_view text = name.substr(shared == 0 ? 0 : steps.back().end);
  for (;;) {
    const auto split = SplitAtNumber(text);
    if (!split) break;
    const std::size_t end = static_cast<std::size_t>(split->rest.data() - name.data());
    steps.push_back({split->prefix, WithoutLeadingZeros(split->number), end});
    if (split->rest.empty()) break;
    text = split->rest;
  }
  return shared;
}

std::size_t CommonPrefixLength(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min(a.size(), b.size());
  std::size_t n = 0;
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

struct NaturalSequence::Impl {
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::polymorphic_allocator<> allocate{&arena};
  std::vector<NameNode> names;
  Position head = kNoNode;
  Position tail = kNoNode;
  // First level: one per first-character class (the character itself, or
  // one class for all digits), then by folded prefix.
  std::array<LevelsByPrefix*, 257> roots{};
  std::vector<Step> steps;                            // reused
  std::vector<std::pair<NumberGroup*, bool>> groups;  // reused: group, made now

  // The previous name's descent. Names come mostly folder by folder, so a
  // name shares its first levels with the one before: those are not looked
  // up again.
  struct Visit {
    Level* level;
    std::pmr::map<std::string_view, NumberGroup, NumberLess>::iterator at;
  };
  std::string_view previousName;
  std::vector<Step> previousSteps;
  std::vector<Visit> visits, previousVisits;

  static std::size_t RootClass(std::string_view text) {
    return IsDigit(text[0]) ? 256 : static_cast<unsigned char>(text[0]);
  }

  // Links node `node` in before `target` (at the end for kNoNode).
  void Link(Position node, Position target) {
    NameNode& linked = names[node];
    linked.next = target;
    linked.previous = target == kNoNode ? tail : names[target].previous;
    (linked.previous == kNoNode ? head : names[linked.previous].next) = node;
    (target == kNoNode ? tail : names[target].previous) = node;
  }

  void Insert(std::string_view name) {
    if (names.size() >= kNoNode) throw std::length_error("NaturalSequence: too many names");
    const auto node = static_cast<Position>(names.size());
    names.push_back({name});
    std::size_t shared = 0;
    if (!name.empty()) {
      shared = StepsOf(name, steps, previousSteps, CommonPrefixLength(name, previousName));
    }
    if (name.empty() || steps.empty()) {
      Link(node, kNoNode);
      return;
    }
    // One descent finds the deepest level with a higher number group and
    // makes the groups the new name joins.
    Position target = kNoNode;
    std::size_t targetDepth = 0;
    bool found = false;
    groups.clear();
    visits.clear();
    LevelsByPrefix*& root = roots[RootClass(name)];
    if (root == nullptr) root = allocate.new_object<LevelsByPrefix>();
    LevelsByPrefix* levels = root;
    for (std::size_t depth = 0; depth < steps.size(); ++depth) {
      Visit visit{};
      bool same = true;
      if (depth < shared) {
        visit = previousVisits[depth];
      } else {
        Level*& slot = (*levels)[steps[depth].prefix];
        if (slot == nullptr) slot = allocate.new_object<Level>(&arena);
        visit.level = slot;
        visit.at = slot->groups.lower_bound(steps[depth].number);
        same = visit.at != slot->groups.end() &&
               CompareNumbers(visit.at->first, steps[depth].number) == 0;
      }
      auto& byNumber = visit.level->groups;
      if (auto higher = same ? std::next(visit.at) : visit.at; higher != byNumber.end()) {
        target = higher->second.first;
        targetDepth = depth;
        found = true;
      }
      if (!same) {
        visit.at =
            byNumber.emplace_hint(visit.at, steps[depth].number, NumberGroup{kNoNode, nullptr});
      }
      groups.push_back({&visit.at->second, !same});
      visits.push_back(visit);
      if (depth + 1 == steps.size()) break;
      if (depth + 1 >= shared) {
        NumberGroup& group = visit.at->second;
        if (group.next == nullptr) group.next = allocate.new_object<LevelsByPrefix>();
        levels = group.next;
      }
    }
    previousName = name;
    std::swap(previousSteps, steps);
    std::swap(previousVisits, visits);

    const Position inserted = node;
    Link(node, target);

    // The new name is first in the groups it made, and in those at shallower
    // levels whose first member it now stands before.
    for (std::size_t depth = 0; depth < groups.size(); ++depth) {
      auto [group, created] = groups[depth];
      if (created || (found && depth < targetDepth && group->first == target)) {
        group->first = inserted;
      }
    }
  }
};

NaturalSequence::NaturalSequence() : impl_(new Impl) {}
NaturalSequence::~NaturalSequence() { delete impl_; }

void NaturalSequence::Reserve(std::size_t count) { impl_->names.reserve(count); }

void NaturalSequence::Insert(std::string_view text) { impl_->Insert(text); }

std::size_t NaturalSequence::size() const { return impl_->names.size(); }

std::vector<std::string_view> NaturalSequence::Take() {
  std::vector<std::string_view> result;
  result.reserve(impl_->names.size());
  for (Position at = impl_->head; at != kNoNode; at = impl_->names[at].next) {
    result.push_back(impl_->names[at].name);
  }
  impl_->names = {};
  impl_->head = impl_->tail = kNoNode;
  impl_->roots.fill(nullptr);
  impl_->previousName = {};
  impl_->previousSteps.clear();
  impl_->previousVisits.clear();
  impl_->arena.release();
  return result;
}

}  // namespace veltrix
