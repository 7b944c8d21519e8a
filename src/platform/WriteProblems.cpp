/*
 * Collects failures in order of arrival and counts skips in an array indexed by each SkipReason's
 * value.
 */
#include "platform/WriteProblems.h"

namespace veltrix {

void WriteProblems::AddFailure(std::string path, FileAction action, std::error_code error) {
  failures_.push_back({std::move(path), action, error});
}

void WriteProblems::AddSkip(SkipReason reason) { ++skips_[static_cast<std::size_t>(reason)]; }

std::int64_t WriteProblems::Skipped(SkipReason reason) const {
  return skips_[static_cast<std::size_t>(reason)];
}

}  // namespace veltrix
