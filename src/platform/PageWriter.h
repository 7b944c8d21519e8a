#pragma once

#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/WriteProblems.h"

namespace veltrix {

enum class PageWriteResult {
  Written,  // the page (or the file its link leads to) now holds the new bytes
  Skipped,  // left alone on purpose: no write permission, or it lies outside the root
  Failed,   // the write itself failed; the old file stays as it was
};

struct PageWriteOutcome {
  PageWriteResult Result = PageWriteResult::Skipped;
  SkipReason Skip = SkipReason::NotRegularFile;  // why, when Skipped
  std::error_code Error;                         // the system's reason, when Failed
};

// Replaces existing pages in place, for the tools that rewrite the pages of
// a folder (page rebuild, link clearing); one writer serves one run.
// `allowedRoot` is the folder being processed. A page's real location
// (symbolic links anywhere in its path resolved) must lie inside the real
// `allowedRoot`; then that file is replaced atomically (ReplaceFileAtomically:
// mode, and for root owner and group, kept), so a link to it stays a link. A
// page outside the root, one that is not a regular file, and one without
// write permission (no write bit at all, or not writable by us) are skipped
// and not touched. Before the first write into a folder, the temporaries a
// killed run left there are removed. Every skip and failure is recorded in
// Problems().
class PageWriter {
 public:
  explicit PageWriter(std::string allowedRoot);

  PageWriteOutcome Write(const std::string& path, std::string_view bytes);

  // What the run could not do so far; callers add their read failures here.
  WriteProblems& Problems() { return problems_; }
  const WriteProblems& Problems() const { return problems_; }

 private:
  // A folder path with its resolved form, reused while the path still leads
  // to the same directory (same device and inode).
  struct ResolvedFolder {
    std::string Path;
    std::string Real;
    dev_t Device = 0;
    ino_t Inode = 0;
  };

  PageWriteOutcome Decide(const std::string& path, std::string& target);
  std::string RealFolder(const std::string& folder, ResolvedFolder& cache);

  std::string allowedRoot_;
  ResolvedFolder rootCache_;
  ResolvedFolder folderCache_;
  std::set<std::string> sweptFolders_;
  WriteProblems problems_;
};

// One page written by a writer of its own (problems are not kept).
PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot);

}  // namespace veltrix
