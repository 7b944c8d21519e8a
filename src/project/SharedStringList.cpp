/*
 * Builds and reads an immutable string list held as chunks behind shared pointers. MakeChunk packs
 * a run of strings into one byte buffer with end offsets. Append adds a chunk and extends firsts_,
 * the running start index of each chunk, which ChunkOf binary-searches for lookup. Of copies
 * `strings` into chunks of up to 1024; given an earlier list, it reuses that list's chunks lying
 * wholly in the common front and back that Compare finds, and builds fresh chunks only for the
 * middle. AssignTo runs the same comparison against a TextColumn and rewrites only the stretch
 * that differs.
 */
#include "project/SharedStringList.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace veltrix {

namespace {

// Small enough that an edit copies little beside what it changed, large
// enough that the chunk list stays short.
constexpr std::size_t ChunkStrings = 1024;

}  // namespace

std::shared_ptr<const SharedStringList::Chunk> SharedStringList::MakeChunk(
    const TextColumn& strings, std::size_t first, std::size_t count) {
  auto chunk = std::make_shared<Chunk>();
  std::size_t bytes = 0;
  // The first pass sums the sizes so the buffer is reserved once, and the second pass fills it.
  for (std::size_t i = first; i < first + count; ++i) bytes += strings[i].size();
  chunk->bytes.reserve(bytes);
  chunk->ends.reserve(count);
  for (std::size_t i = first; i < first + count; ++i) {
    chunk->bytes += strings[i];
    // ends[i] is the offset just past string i, so at(i) spans from ends[i-1] (or 0) to ends[i];
    // "ab", "c" gives bytes "abc" and ends {2, 3}.
    chunk->ends.push_back(chunk->bytes.size());
  }
  return chunk;
}

void SharedStringList::Append(std::shared_ptr<const Chunk> chunk) {
  // Empty chunks are skipped, so every chunk holds at least one string and firsts_ stays strictly
  // increasing.
  if (chunk->size() == 0) return;
  if (firsts_.empty()) firsts_.push_back(0);
  // firsts_ has one entry more than chunks_: chunks of 3 and 2 strings give {0, 3, 5}, and the
  // last value is size().
  firsts_.push_back(firsts_.back() + chunk->size());
  chunks_.push_back(std::move(chunk));
}

std::size_t SharedStringList::ChunkOf(std::size_t index) const {
  // upper_bound finds the first start greater than index, and the chunk before it holds index;
  // with {0, 3, 5}, index 3 gives position 2 and so chunk 1. Index must be below size().
  const auto after = std::upper_bound(firsts_.begin(), firsts_.end(), index);
  return static_cast<std::size_t>(after - firsts_.begin()) - 1;
}

std::string_view SharedStringList::operator[](std::size_t index) const {
  const std::size_t chunk = ChunkOf(index);
  return chunks_[chunk]->at(index - firsts_[chunk]);
}

SharedStringList::CommonEnds SharedStringList::Compare(const TextColumn& strings,
                                                       const SharedStringList& list) {
  CommonEnds common;
  const std::size_t most = std::min(strings.size(), list.size());
  // Chunk by chunk, so each step costs no search.
  for (std::size_t c = 0; c < list.chunks_.size() && common.lead < most; ++c) {
    const Chunk& chunk = *list.chunks_[c];
    std::size_t i = 0;
    while (i < chunk.size() && common.lead < most && strings[common.lead] == chunk.at(i)) {
      ++i;
      ++common.lead;
    }
    // A mismatch inside this chunk ends the front, while a chunk matched to its end lets the scan
    // go on into the next.
    if (i < chunk.size()) break;
  }
  // The back is sought only in what the front left, so lead + trail never exceeds the shorter
  // length and the two stretches never overlap.
  const std::size_t rest = most - common.lead;
  for (std::size_t c = list.chunks_.size(); c-- > 0 && common.trail < rest;) {
    const Chunk& chunk = *list.chunks_[c];
    std::size_t i = chunk.size();
    // Both are read from their ends: `strings` counted back by trail against this chunk's entries
    // counted back from its end.
    while (i > 0 && common.trail < rest &&
           strings[strings.size() - 1 - common.trail] == chunk.at(i - 1)) {
      --i;
      ++common.trail;
    }
    if (i > 0) break;
  }
  return common;
}

SharedStringList SharedStringList::Of(const TextColumn& strings, const SharedStringList* like) {
  SharedStringList list;
  const std::size_t size = strings.size();
  if (like == nullptr || like->empty()) {
    for (std::size_t i = 0; i < size; i += ChunkStrings) {
      list.Append(MakeChunk(strings, i, std::min(ChunkStrings, size - i)));
    }
    return list;
  }
  const CommonEnds common = Compare(strings, *like);
  const std::size_t likeSize = like->size();
  const std::size_t chunks = like->chunks_.size();
  // The chunks wholly inside the common front.
  std::size_t front = 0;
  // firsts_[front + 1] is where chunk front ends, so a chunk is reused only if it ends within the
  // common lead.
  while (front < chunks && like->firsts_[front + 1] <= common.lead) {
    list.Append(like->chunks_[front]);
    ++front;
  }
  // The chunks wholly inside the common back.
  std::size_t back = chunks;
  while (back > front && like->firsts_[back - 1] >= likeSize - common.trail) --back;
  // What lies between is new: from where the front chunks end to where the
  // back chunks begin, in `strings`.
  const std::size_t first = like->firsts_[front];
  // The reused back chunks hold likeSize - firsts_[back] strings, which also stand last in
  // `strings`. For example, like has 3000 strings with firsts_ {0, 1024, 2048, 3000}, strings has
  // 3010, lead is 1500 and trail is 1400. That gives front 1 and back 2, so first is 1024 and end
  // is 3010 - 952 = 2058.
  const std::size_t end = size - (likeSize - like->firsts_[back]);
  for (std::size_t i = first; i < end; i += ChunkStrings) {
    list.Append(MakeChunk(strings, i, std::min(ChunkStrings, end - i)));
  }
  for (std::size_t c = back; c < chunks; ++c) list.Append(like->chunks_[c]);
  return list;
}

void SharedStringList::AssignTo(TextColumn& target) const {
  const CommonEnds common = Compare(target, *this);
  const std::size_t oldMiddle = target.size() - common.lead - common.trail;
  const std::size_t newMiddle = size() - common.lead - common.trail;
  // The overlap of the two middles is overwritten in place, and then the surplus is erased or the
  // rest inserted. Target 10, list 12, lead 4, trail 3: three strings are set and two inserted at
  // 7.
  const std::size_t kept = std::min(oldMiddle, newMiddle);
  for (std::size_t i = 0; i < kept; ++i) target.set(common.lead + i, (*this)[common.lead + i]);
  if (newMiddle < oldMiddle) {
    target.erase(common.lead + kept, oldMiddle - newMiddle);
  } else if (newMiddle > oldMiddle) {
    // The views point into this list's chunks and are handed to insert as one run.
    std::vector<std::string_view> added;
    added.reserve(newMiddle - kept);
    for (std::size_t i = kept; i < newMiddle; ++i) added.push_back((*this)[common.lead + i]);
    target.insert(common.lead + kept, added);
  }
}

std::vector<std::string> SharedStringList::ToVector() const {
  std::vector<std::string> strings;
  strings.reserve(size());
  for (const auto& chunk : chunks_) {
    for (std::size_t i = 0; i < chunk->size(); ++i) strings.emplace_back(chunk->at(i));
  }
  return strings;
}

// Chunks count as shared by pointer identity, not content, so equal strings in separately built
// chunks do not count.
std::size_t SharedStringList::SharedChunks(const SharedStringList& other) const {
  std::unordered_set<const Chunk*> theirs;
  for (const auto& chunk : other.chunks_) theirs.insert(chunk.get());
  return static_cast<std::size_t>(
      std::count_if(chunks_.begin(), chunks_.end(),
                    [&](const auto& chunk) { return theirs.contains(chunk.get()); }));
}

}  // namespace veltrix
