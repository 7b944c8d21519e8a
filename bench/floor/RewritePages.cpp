/*
 * Rewrites every page with its own bytes in one of three ways: RewriteSync::None and
 * RewriteSync::EachPage go through ReplaceAtomically page by page. RewriteSync::Batch goes through
 * Stage, FlushBatch and FlushFolders. Stage writes each page to a temporary, starts its writeback
 * and queues it in the shared batch. FlushBatch runs every 128 pages and once at the end, and
 * records each folder it renamed into. FlushFolders then fsyncs each recorded folder once.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Floor.h"
#include "PageFile.h"

namespace veltrix::bench {
namespace {

// Pages written and waiting for their batch's flush, as plainly as the
// batch method allows: the temporary open, its folder held by a descriptor.
struct Staged {
  // A duplicate of the walk's folder descriptor, so it stays open after the visit returns;
  // FlushBatch closes it.
  int Folder = -1;
  int Fd = -1;
  std::string Temporary;
  std::string Name;
  // Empty for a page directly under the root.
  std::string FolderRelative;
};

constexpr std::size_t kBatchPages = 128;

bool Fail(const char* what, const std::string& name) {
  std::fprintf(stderr, "cannot %s %s: %s\n", what, name.c_str(), std::strerror(errno));
  return false;
}

// Waits for every staged page's data, flushes one of them fully (its journal
// commit and cache flush cover the rest), then renames them all.
bool FlushBatch(std::vector<Staged>& batch, std::set<std::string>& renamedFolders) {
  bool ok = true;
  for (const Staged& page : batch) {
    if (::sync_file_range(page.Fd, 0, 0,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                              SYNC_FILE_RANGE_WAIT_AFTER) != 0) {
      ok = Fail("wait for", page.Name);
    }
  }
  if (!batch.empty() && ::fsync(batch.back().Fd) != 0) ok = Fail("flush", batch.back().Name);
  // Once ok is false, no later page is renamed and each remaining temporary is removed, so one
  // failed wait keeps the whole batch's pages unchanged.
  for (const Staged& page : batch) {
    if (ok && ::renameat(page.Folder, page.Temporary.c_str(), page.Folder, page.Name.c_str()) != 0)
      ok = Fail("rename", page.Name);
    if (!ok) ::unlinkat(page.Folder, page.Temporary.c_str(), 0);
    // Recorded even when the rename was skipped.
    renamedFolders.insert(page.FolderRelative);
    ::close(page.Fd);
    ::close(page.Folder);
  }
  // Cleared so the final call in RewritePages handles only the pages left over; on an empty batch
  // it returns true.
  batch.clear();
  return ok;
}

bool Stage(const FileInFolder& file, const FileBytes& bytes, std::vector<Staged>& batch) {
  Staged page{::dup(file.Folder), -1, file.Name + ".floor-tmp", file.Name, {}};
  const std::size_t slash = file.Relative.rfind('/');
  // For "a/b/p.htm" this gives "a/b"; "p.htm" leaves it empty.
  if (slash != std::string::npos) page.FolderRelative = file.Relative.substr(0, slash);
  page.Fd =
      ::openat(file.Folder, page.Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (page.Folder < 0 || page.Fd < 0) return Fail("stage", file.Name);
  std::string_view rest = bytes.View();
  while (!rest.empty()) {
    const ssize_t wrote = ::write(page.Fd, rest.data(), rest.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return Fail("write", file.Name);
    rest.remove_prefix(static_cast<std::size_t>(wrote));
  }
  if (::fchmod(page.Fd, bytes.Mode) != 0) return Fail("stage", file.Name);
  ::sync_file_range(page.Fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  batch.push_back(std::move(page));
  return true;
}

bool FlushFolders(const std::string& root, const std::set<std::string>& folders) {
  bool ok = true;
  for (const std::string& relative : folders) {
    // An empty relative path stands for the root itself.
    const std::string path = relative.empty() ? root : root + "/" + relative;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) ok = Fail("flush folder", path);
    if (fd >= 0) ::close(fd);
  }
  return ok;
}

}  // namespace

int RewritePages(const std::string& root, RewriteSync sync) {
  FileBytes bytes;
  std::size_t pages = 0;
  std::size_t replaced = 0;
  std::vector<Staged> batch;
  std::set<std::string> renamedFolders;
  bool ok = WalkFiles(root, false, [&](const FileInFolder& file) {
    if (!IsPageName(file.Name)) return true;
    ++pages;
    // Counted before reading, so a page that cannot be read shows in the total but not in
    // replaced.
    if (!ReadWholeFile(file, bytes)) return false;
    if (sync == RewriteSync::Batch) {
      if (!Stage(file, bytes, batch)) return false;
      if (batch.size() >= kBatchPages && !FlushBatch(batch, renamedFolders)) return false;
    } else if (!ReplaceAtomically(file, bytes, sync == RewriteSync::EachPage)) {
      return false;
    }
    // In batch mode this counts a staged page, before its rename has happened.
    ++replaced;
    return true;
  });
  if (sync == RewriteSync::Batch) {
    // Runs even when the walk failed, and before FlushFolders, so the folders are synced after the
    // last renames.
    ok = FlushBatch(batch, renamedFolders) && ok;
    ok = FlushFolders(root, renamedFolders) && ok;
  }
  std::printf("%zu of %zu pages replaced\n", replaced, pages);
  return ok ? 0 : 1;
}

}  // namespace veltrix::bench
