#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace veltrix {

// A list of texts stored compactly: the bytes of all texts go into a few
// large blocks and each element is a view into them, so a million texts cost
// a few hundred allocations, not a million. Reads like a
// std::vector<std::string_view>; changes go through the functions below.
//
// Copies are cheap: a copy shares the blocks (they are never written once a
// second list holds them) and copies only the views. A view taken from the
// list stays valid until the list changes, as a vector's references do;
// push_back alone keeps earlier views valid.
class TextColumn {
 public:
  using value_type = std::string_view;
  using const_iterator = std::vector<std::string_view>::const_iterator;
  using iterator = const_iterator;

  TextColumn() = default;
  TextColumn(std::initializer_list<std::string_view> texts);
  template <class Iterator>
  TextColumn(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }

  std::size_t size() const { return views_.size(); }
  bool empty() const { return views_.empty(); }
  std::string_view operator[](std::size_t i) const { return views_[i]; }
  std::string_view front() const { return views_.front(); }
  std::string_view back() const { return views_.back(); }
  const_iterator begin() const { return views_.begin(); }
  const_iterator end() const { return views_.end(); }
  // Bytes of text held in the blocks, those of replaced elements included.
  std::size_t stored_bytes() const { return storedBytes_; }

  // Room for `count` elements and `bytes` bytes of text to come.
  void reserve(std::size_t count, std::size_t bytes = 0);
  void clear();

  void push_back(std::string_view text);
  // Makes `bytes`, which nobody writes any more, part of the storage, so
  // push_back_held can append views into them: a file read once becomes the
  // texts' storage without a copy.
  void hold(std::shared_ptr<const char[]> bytes);
  // Appends `text`, which lies in bytes passed to hold(), without a copy.
  void push_back_held(std::string_view text);
  void pop_back() { erase(size() - 1); }
  // Element i becomes `text`.
  void set(std::size_t i, std::string_view text);
  // `text` before element i (at the end for i == size()).
  void insert(std::size_t i, std::string_view text);
  // `texts`, in their order, before element i: one move of the elements after.
  void insert(std::size_t i, std::span<const std::string_view> texts);
  // Removes `count` elements from `first` on (fewer at the end).
  void erase(std::size_t first, std::size_t count = 1);
  // `count` elements, each `text`; its bytes are stored once.
  void assign(std::size_t count, std::string_view text);
  // std::rotate over the elements [first, last): `middle` becomes first.
  void rotate(std::size_t first, std::size_t middle, std::size_t last);

  // The elements at `indices`, in that order, sharing this column's bytes:
  // a subset costs a view per element.
  TextColumn shared_selection(std::span<const std::size_t> indices) const;

  bool operator==(const TextColumn& other) const { return views_ == other.views_; }
  // Element by element against any other list of texts.
  template <class Texts>
  requires(!std::same_as<Texts, TextColumn> &&
           std::convertible_to<decltype(*std::begin(std::declval<const Texts&>())),
                               std::string_view>) friend bool
  operator==(const TextColumn& column, const Texts& texts) {
    return std::equal(column.begin(), column.end(), std::begin(texts), std::end(texts));
  }

 private:
  struct Block {
    std::shared_ptr<char[]> bytes;
    std::size_t capacity = 0;  // 0 for held bytes: never written
  };
  // A copy of `text` in the blocks (the same view when it lies there already
  // as the last element).
  std::string_view Store(std::string_view text);
  // Bytes held for elements that were replaced or removed outweigh the live
  // ones: the live texts move into fresh blocks.
  void CompactIfWasteful();

  std::vector<std::string_view> views_;
  std::vector<Block> blocks_;
  std::size_t used_ = 0;         // bytes used in blocks_.back()
  std::size_t storedBytes_ = 0;  // bytes written into the blocks, live or not
  std::size_t liveBytes_ = 0;    // sum of the elements' sizes
  std::size_t reservedBytes_ = 0;
};

}  // namespace veltrix
