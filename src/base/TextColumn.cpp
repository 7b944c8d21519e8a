/*
 * Implements TextColumn's storage. Store copies each text into the last block, opening a larger
 * one when that block is full or shared. The editing calls adjust liveBytes_, while storedBytes_
 * only grows until CompactIfWasteful rebuilds the column. Blocks are shared_ptr arrays, so copies
 * and shared_selection keep the bytes alive without copying them. hold puts outside bytes in front
 * as capacity-0 blocks that Store never writes.
 */
#include "base/TextColumn.h"

#include <algorithm>
#include <cstring>

namespace veltrix {
namespace {

// Blocks start small, for the many short lists, and grow to this size.
constexpr std::size_t kFirstBlock = 4096;
// New blocks double in size from 4096 up to 1 MiB: 4096, 8192 and so on to 1048576.
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
// Waste below this is never worth a compaction.
constexpr std::size_t kTolerableWaste = std::size_t{1} << 20;

}  // namespace

TextColumn::TextColumn(std::initializer_list<std::string_view> texts) {
  reserve(texts.size());
  for (std::string_view text : texts) push_back(text);
}

void TextColumn::reserve(std::size_t count, std::size_t bytes) {
  views_.reserve(count);
  reservedBytes_ = std::max(reservedBytes_, bytes);
}

void TextColumn::clear() {
  views_.clear();
  blocks_.clear();
  used_ = 0;
  storedBytes_ = 0;
  liveBytes_ = 0;
}

std::string_view TextColumn::Store(std::string_view text) {
  // An empty text takes no bytes and gets an empty view.
  if (text.empty()) return {};
  // A text equal to the last element reuses that element's view, so a run of equal texts is stored
  // once and storedBytes_ does not grow.
  if (!views_.empty() && views_.back() == text) return views_.back();
  // A block another list shares is never written again: its free tail may
  // be that list's to fill as much as this one's.
  const bool lastWritable = !blocks_.empty() && blocks_.back().bytes.use_count() == 1;
  // A held block that ends up last has capacity 0, so the first Store after it always opens a new
  // block.
  if (!lastWritable || blocks_.back().capacity - used_ < text.size()) {
    const std::size_t grown =
        blocks_.empty() ? kFirstBlock : std::min(kLargestBlock, 2 * blocks_.back().capacity);
    // Bytes announced by reserve size only the next new block, then are forgotten. reserve(n, 10
    // MiB) makes one 10 MiB block instead of 4096.
    const std::size_t capacity = std::max({grown, text.size(), reservedBytes_});
    reservedBytes_ = 0;
    blocks_.push_back({std::shared_ptr<char[]>(new char[capacity]), capacity});
    // The old block's unused tail is abandoned; later texts go only into the new block.
    used_ = 0;
  }
  char* at = blocks_.back().bytes.get() + used_;
  std::memcpy(at, text.data(), text.size());
  used_ += text.size();
  storedBytes_ += text.size();
  return {at, text.size()};
}

void TextColumn::push_back(std::string_view text) {
  const std::string_view stored = Store(text);
  views_.push_back(stored);
  liveBytes_ += stored.size();
}

void TextColumn::hold(std::shared_ptr<const char[]> bytes) {
  // In front, so the block being filled stays the last one.
  blocks_.insert(blocks_.begin(), {std::const_pointer_cast<char[]>(std::move(bytes)), 0});
}

// Held bytes count as stored, so CompactIfWasteful may copy them into blocks of the column's own
// once they are mostly unused.
void TextColumn::push_back_held(std::string_view text) {
  views_.push_back(text);
  storedBytes_ += text.size();
  liveBytes_ += text.size();
}

void TextColumn::set(std::size_t i, std::string_view text) {
  // An unchanged element stores nothing and creates no waste.
  if (views_[i] == text) return;
  const std::string_view stored = Store(text);
  liveBytes_ -= views_[i].size();
  liveBytes_ += stored.size();
  views_[i] = stored;
  CompactIfWasteful();
}

void TextColumn::insert(std::size_t i, std::string_view text) {
  const std::string_view stored = Store(text);
  views_.insert(views_.begin() + static_cast<std::ptrdiff_t>(i), stored);
  liveBytes_ += stored.size();
  CompactIfWasteful();
}

void TextColumn::insert(std::size_t i, std::span<const std::string_view> texts) {
  std::vector<std::string_view> stored;
  stored.reserve(texts.size());
  for (std::string_view text : texts) {
    stored.push_back(Store(text));
    liveBytes_ += stored.back().size();
  }
  views_.insert(views_.begin() + static_cast<std::ptrdiff_t>(i), stored.begin(), stored.end());
  CompactIfWasteful();
}

void TextColumn::erase(std::size_t first, std::size_t count) {
  if (first >= views_.size()) return;
  // The count is clamped to the end: erase(8, 5) on ten elements removes elements 8 and 9.
  const std::size_t end = first + std::min(views_.size() - first, count);
  const auto from = views_.begin() + static_cast<std::ptrdiff_t>(first);
  const auto to = views_.begin() + static_cast<std::ptrdiff_t>(end);
  for (auto it = from; it != to; ++it) liveBytes_ -= it->size();
  views_.erase(from, to);
  CompactIfWasteful();
}

void TextColumn::assign(std::size_t count, std::string_view text) {
  clear();
  const std::string_view stored = Store(text);
  // All elements share one copy of the bytes, but liveBytes_ counts each one.
  views_.assign(count, stored);
  liveBytes_ = count * stored.size();
}

void TextColumn::rotate(std::size_t first, std::size_t middle, std::size_t last) {
  const auto at = [this](std::size_t i) { return views_.begin() + static_cast<std::ptrdiff_t>(i); };
  // Reordering leaves the bytes and both counters unchanged, so no compaction is needed.
  std::rotate(at(first), at(middle), at(last));
}

TextColumn TextColumn::shared_selection(std::span<const std::size_t> indices) const {
  TextColumn selection;
  // Sharing raises each block's use count above one, so neither this column nor the selection
  // writes into the last block again. Both open a new block on their next Store. storedBytes_ is
  // copied, so the selection's waste is measured against all the shared bytes.
  selection.blocks_ = blocks_;
  selection.used_ = used_;
  selection.storedBytes_ = storedBytes_;
  selection.views_.reserve(indices.size());
  for (std::size_t i : indices) {
    selection.views_.push_back(views_[i]);
    selection.liveBytes_ += views_[i].size();
  }
  return selection;
}

void TextColumn::CompactIfWasteful() {
  const std::size_t waste = storedBytes_ - std::min(storedBytes_, liveBytes_);
  // Compacts only when the waste is above both 1 MiB and the live bytes. With 500 KB live and 1.5
  // MB wasted it compacts; with 3 MB live and 2 MB wasted it does not.
  if (waste <= kTolerableWaste || waste <= liveBytes_) return;
  TextColumn compact;
  // Reserving the live size lets the first block hold all the live text in one allocation. The old
  // blocks stay alive until the move assignment, so the views being copied remain valid.
  compact.reserve(views_.size(), liveBytes_);
  for (std::string_view text : views_) compact.push_back(text);
  *this = std::move(compact);
}

}  // namespace veltrix
