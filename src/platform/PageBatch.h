#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/WriteProblems.h"

namespace veltrix {

// The part of a page writer's run both systems share: the pages whose new
// bytes wait in a ReplacementBatch, by the path each was written under, and
// the folders already swept of a killed run's temporaries.
class PageBatch {
 public:
  explicit PageBatch(Durability durability) : Batch(durability) {}

  // Before the first write into `folder` in this run, removes the
  // temporaries a killed run left there.
  void SweepOnce(const std::string& folder);

  // Notes that `path` (as given to PageWriter::Write) now waits in Batch,
  // and puts the batch in place once it holds enough files or bytes.
  void Added(const std::string& path, WriteProblems& problems);

  // Puts the waiting pages in place; the number that failed, each recorded
  // in `problems` under its Write path.
  std::int64_t PutInPlace(WriteProblems& problems);

  // PutInPlace, then the folders' flushes (a failed one recorded too).
  std::int64_t Commit(WriteProblems& problems);

  // True when `path` is the path of the page added last: a regular file
  // was there when it was written, and it still holds its old or new bytes.
  bool AddedLast(std::string_view path) const { return !lastAdded_.empty() && path == lastAdded_; }

  ReplacementBatch Batch;

 private:
  std::vector<std::string> waitingPages_;  // the Write path of each waiting page
  std::set<std::string> sweptFolders_;
  std::string lastAdded_;
};

}  // namespace veltrix
