#pragma once

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

// What a run that reads and rewrites many files could not do, for one report
// at its end (generate/WriteReport.h words it): every file that failed with
// the system's reason, and how many pages were left alone on purpose, by
// reason.
namespace veltrix {

enum class FileAction { Read, Write };

enum class SkipReason {
  NoWritePermission,  // the page has no write permission for us
  OutsideFolder,      // a link leading outside the folder being processed
  NotRegularFile,     // a dangling link, a folder or a device under a page's name
  Gone,               // removed while the run was on
};

struct FileFailure {
  std::string Path;
  FileAction Action = FileAction::Write;
  std::error_code Error;
};

class WriteProblems {
 public:
  void AddFailure(std::string path, FileAction action, std::error_code error);
  void AddSkip(SkipReason reason);

  const std::vector<FileFailure>& Failures() const { return failures_; }
  std::int64_t Skipped(SkipReason reason) const;

 private:
  std::vector<FileFailure> failures_;
  std::int64_t skips_[4] = {};
};

}  // namespace veltrix
