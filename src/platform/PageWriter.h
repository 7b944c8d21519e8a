#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Files.h"
#include "platform/PageBatch.h"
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
// Write puts a page's new bytes in a temporary beside it; waiting pages are
// put in place together when enough wait, on Commit, when a waiting page is
// read through Read, and when the writer is destroyed. Whenever the run
// stops, every page holds its old or its new bytes. Durable (the default):
// no page is put in place before its new bytes are on the disk, and Commit
// returns only when the new names are on the disk too; the pages of a batch
// share their flushes (ReplacementBatch in platform/Files.h says how).
// Unsynced: the same without waiting for the disk.
//
// Every skip and failure is recorded in Problems(): a failed write at once, a
// failed sync or rename by the Commit that met it. A run calls Commit before
// it reports Problems().
//
// One implementation per system (PageWriter_posix.cpp, PageWriter_win32.cpp),
// each defining PageWriter::System, what that system needs to keep per run;
// the waiting pages and their commit are shared (PageBatch).
class PageWriter {
 public:
  explicit PageWriter(std::string allowedRoot, Durability durability = Durability::Durable);
  ~PageWriter();
  PageWriter(const PageWriter&) = delete;
  PageWriter& operator=(const PageWriter&) = delete;

  // Written means the new bytes wait for the next commit, which puts them in
  // place unless it reports the page as failed.
  PageWriteOutcome Write(const std::string& path, std::string_view bytes);

  // ReadWholeFile for a page of this run, seeing what the writer wrote: a
  // page whose new bytes still wait is put in place first.
  bool Read(const std::string& path, std::string& bytes, std::error_code& error);

  // Puts every waiting page in place and, when durable, makes every page put
  // in place so far lasting (its folder flushed). Returns how many pages
  // could not be put in place; each is recorded in Problems() with the path
  // given to Write. A folder whose flush failed is recorded there too (its
  // pages are in place, but may not survive a crash).
  std::int64_t Commit();

  // True when `path` is the path the last page written was given under
  // (Written): a regular file is there, so a caller asking whether it
  // exists need not ask the system.
  bool WroteLast(std::string_view path) const { return pages_.AddedLast(path); }

  // What the run could not do so far; callers add their read failures here.
  WriteProblems& Problems() { return problems_; }
  const WriteProblems& Problems() const { return problems_; }

 private:
  class System;

  PageBatch pages_;
  std::unique_ptr<System> system_;
  WriteProblems problems_;
};

// One page written (and put in place) by a writer of its own (problems are
// not kept).
PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot);

}  // namespace veltrix
