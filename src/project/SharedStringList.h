#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextColumn.h"

// An immutable list of strings stored in chunks that copies share. A list
// taken from strings that differ from an earlier list in one stretch (what
// an editing command changes) shares every chunk outside that stretch with
// the earlier one: the undo history keeps several states of a large index
// for little more than one copy, and takes each without an allocation per
// string.
namespace veltrix {

class SharedStringList {
 public:
  SharedStringList() = default;

  // A list equal to `strings`. Chunks of `like` that lie wholly in the
  // leading or trailing stretch both lists share are shared, not copied.
  static SharedStringList Of(const TextColumn& strings, const SharedStringList* like = nullptr);

  std::size_t size() const { return firsts_.empty() ? 0 : firsts_.back(); }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t index) const;

  // Makes `target` equal to the list, assigning only the stretch where they
  // differ, so the strings outside it keep their storage.
  void AssignTo(TextColumn& target) const;
  std::vector<std::string> ToVector() const;

  // How many chunks two lists have in common (for tests and measurements).
  std::size_t SharedChunks(const SharedStringList& other) const;

 private:
  struct Chunk {
    std::string bytes;              // the strings, one after another
    std::vector<std::size_t> ends;  // where each ends in bytes
    std::size_t size() const { return ends.size(); }
    std::string_view at(std::size_t i) const {
      const std::size_t begin = i == 0 ? 0 : ends[i - 1];
      return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
  };
  // How many strings `strings` and `list` have in common at the front and,
  // in what remains, at the back.
  struct CommonEnds {
    std::size_t lead = 0;
    std::size_t trail = 0;
  };
  static CommonEnds Compare(const TextColumn& strings, const SharedStringList& list);

  static std::shared_ptr<const Chunk> MakeChunk(const TextColumn& strings, std::size_t first,
                                                std::size_t count);
  void Append(std::shared_ptr<const Chunk> chunk);
  // The chunk holding `index`.
  std::size_t ChunkOf(std::size_t index) const;

  std::vector<std::shared_ptr<const Chunk>> chunks_;
  // Index of the first string of each chunk, and the size at the end; empty
  // when there is no chunk.
  std::vector<std::size_t> firsts_;
};

}  // namespace veltrix
