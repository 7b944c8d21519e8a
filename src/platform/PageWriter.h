#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Files.h"
#include "platform/WriteProblems.h"

namespace veltrix {

enum class PageWriteResult {
  Written,  // the page (or the file its link leads to) gets the new bytes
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
// `allowedRoot`; then that file is replaced atomically (mode, and for root
// owner and group, kept), so a link to it stays a link. A page outside the
// root, one that is not a regular file, and one without write permission (no
// write bit at all, or not writable by us) are skipped and not touched.
// Pages past the system's path limit are reached too. Before the first write
// into a folder, the temporaries a killed run left there are removed.
//
// The writes of a run share their disk syncs (ReplacementBatch): Write puts
// a page's new bytes in a temporary beside it, and the waiting pages are
// synced together and then put in place when enough wait, on Commit, when a
// waiting page is read through Read, and when the writer is destroyed.
// Whenever the run stops, every page holds its old or its new bytes. Every
// skip and failure is recorded in Problems(): a failed write at once, a
// failed sync or rename by the Commit that met it. A run calls Commit before
// it reports Problems().
class PageWriter {
 public:
  explicit PageWriter(std::string allowedRoot);
  ~PageWriter();
  PageWriter(const PageWriter&) = delete;
  PageWriter& operator=(const PageWriter&) = delete;

  // Written means the new bytes wait for the next commit, which puts them in
  // place unless it reports the page as failed.
  PageWriteOutcome Write(const std::string& path, std::string_view bytes);

  // ReadWholeFile for a page of this run, seeing what the writer wrote: a
  // page whose new bytes still wait is put in place first.
  bool Read(const std::string& path, std::string& bytes, std::error_code& error);

  // Puts every waiting page in place. Returns how many could not be put in
  // place; each is recorded in Problems() with the path given to Write.
  std::int64_t Commit();

  // What the run could not do so far; callers add their read failures here.
  WriteProblems& Problems() { return problems_; }
  const WriteProblems& Problems() const { return problems_; }

 private:
  // Where a page's new bytes go: a name in an open folder.
  struct Destination {
    int FolderFd = -1;
    std::string Folder;  // its path, for the sweep
    std::string Name;
    std::string Path;  // the file written, when it differs from the page's path
  };
  // Whether the folder last asked about lies inside the root.
  struct FolderVerdict {
    dev_t Device = 0, RootDevice = 0;
    ino_t Inode = 0, RootInode = 0;
    bool Known = false;
    bool Inside = false;
  };

  PageWriteOutcome Decide(const std::string& path, Destination& where);
  bool Inside(int folderFd, const struct stat& root, std::error_code& error);

  std::string allowedRoot_;
  FolderVerdict lastFolder_;
  std::set<std::string> sweptFolders_;
  WriteProblems problems_;
  ReplacementBatch batch_;
  std::vector<std::string> waitingPages_;  // the Write path of each waiting page
};

// One page written (and put in place) by a writer of its own (problems are
// not kept).
PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot);

}  // namespace veltrix
