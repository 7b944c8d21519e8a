#include "platform/PageBatch.h"

namespace veltrix {
namespace {

// A batch that bounds the open temporaries (two descriptors each) and the
// bytes waiting unsynced, while one flush still covers many pages.
constexpr std::size_t kBatchFiles = 128;
constexpr std::size_t kBatchBytes = 16 << 20;

}  // namespace

void PageBatch::SweepOnce(const std::string& folder) {
  if (sweptFolders_.insert(folder).second) RemoveStaleTemporaries(folder);
}

void PageBatch::Added(const std::string& path, WriteProblems& problems) {
  waitingPages_.push_back(path);
  lastAdded_ = path;
  if (Batch.Files() >= kBatchFiles || Batch.Bytes() >= kBatchBytes) PutInPlace(problems);
}

std::int64_t PageBatch::PutInPlace(WriteProblems& problems) {
  std::int64_t failed = 0;
  for (const ReplacementBatch::Failure& failure : Batch.Commit()) {
    problems.AddFailure(waitingPages_[failure.Index], FileAction::Write, failure.Error);
    ++failed;
  }
  waitingPages_.clear();
  return failed;
}

std::int64_t PageBatch::Commit(WriteProblems& problems) {
  const std::int64_t failed = PutInPlace(problems);
  for (const ReplacementBatch::FolderFailure& failure : Batch.SyncFolders()) {
    problems.AddFailure(failure.Folder, FileAction::Write, failure.Error);
  }
  return failed;
}

}  // namespace veltrix
