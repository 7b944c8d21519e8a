#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrix {

// A set of texts kept elsewhere, for many lookups of which most miss: open
// addressing with a dense array of 32-bit tags probed first, so a lookup
// usually touches one cache line and reads a stored text only when its tag
// matches. The texts must outlive the set.
class StringViewSet {
 public:
  // Makes room for `count` texts without growing on the way.
  void Reserve(std::size_t count) {
    std::size_t capacity = kMinimumCapacity;
    while (capacity * kMaxLoadNumerator < count * kMaxLoadDenominator) capacity *= 2;
    if (capacity > tags_.size()) Rehash(capacity);
  }

  bool Contains(std::string_view text) const {
    return !tags_.empty() && Find(text, Hash(text)).second;
  }

  // Adds the text unless it is in the set; `keep(text)` gives the view to
  // store (a copy that lives long enough) and is called only when it is
  // added. Returns whether it was added.
  template <class Keep>
  bool Insert(std::string_view text, Keep&& keep) {
    if ((count_ + 1) * kMaxLoadDenominator > tags_.size() * kMaxLoadNumerator) {
      Rehash(tags_.empty() ? kMinimumCapacity : tags_.size() * 2);
    }
    const std::uint64_t hash = Hash(text);
    const auto [slot, found] = Find(text, hash);
    if (found) return false;
    tags_[slot] = Tag(hash);
    texts_[slot] = keep(text);
    ++count_;
    return true;
  }

  std::size_t size() const { return count_; }

 private:
  static constexpr std::size_t kMinimumCapacity = 16;  // a power of two
  static constexpr std::size_t kMaxLoadNumerator = 3;  // at most 3/4 full
  static constexpr std::size_t kMaxLoadDenominator = 4;

  static std::uint64_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }
  // Never 0, which marks a free slot.
  static std::uint32_t Tag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32) | 1u;
  }

  // The slot holding `text`, or the free slot where it would go.
  std::pair<std::size_t, bool> Find(std::string_view text, std::uint64_t hash) const {
    const std::size_t mask = tags_.size() - 1;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      if (tags_[slot] == 0) return {slot, false};
      if (tags_[slot] == tag && texts_[slot] == text) return {slot, true};
    }
  }

  void Rehash(std::size_t capacity) {
    std::vector<std::uint32_t> tags(capacity, 0);
    std::vector<std::string_view> texts(capacity);
    std::swap(tags, tags_);
    std::swap(texts, texts_);
    for (std::size_t old = 0; old < tags.size(); ++old) {
      if (tags[old] == 0) continue;
      const std::size_t slot = Find(texts[old], Hash(texts[old])).first;
      tags_[slot] = tags[old];
      texts_[slot] = texts[old];
    }
  }

  std::vector<std::uint32_t> tags_;
  std::vector<std::string_view> texts_;
  std::size_t count_ = 0;
};

}  // namespace veltrix
