#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/PageWriter.h"

namespace veltrix {
namespace {

// A batch that bounds the open temporaries (two descriptors each) and the
// bytes waiting unsynced, while one journal commit still covers many pages.
constexpr std::size_t kBatchFiles = 128;
constexpr std::size_t kBatchBytes = 16 << 20;

// The canonical absolute path, or empty when it cannot be resolved.
std::string RealPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// The atomic rename only needs a writable folder, so a read-only page would
// be replaced anyway; ask about the file itself. Root may write anything, so
// for root a page without any write bit counts as read-only. For the owner
// the owner bits decide (ACLs included); others ask the system.
bool MayWrite(int folderFd, const std::string& name, const struct stat& info) {
  const uid_t user = ::geteuid();
  if (user == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  if (info.st_uid == user) return (info.st_mode & S_IWUSR) != 0;
  return ::faccessat(folderFd, name.c_str(), W_OK, 0) == 0;
}

PageWriteOutcome Skipped(SkipReason reason) { return {PageWriteResult::Skipped, reason, {}}; }

PageWriteOutcome Failed(int error) {
  return {PageWriteResult::Failed, SkipReason::NotRegularFile, {error, std::generic_category()}};
}

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.rfind('/');
  folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

class PageWriter::System {
 public:
  System(std::string allowedRoot, Durability durability)
      : Batch(durability), allowedRoot_(std::move(allowedRoot)) {}

  // Where a page's new bytes go: a name in an open folder.
  struct Destination {
    int FolderFd = -1;
    std::string Folder;  // its path, for the sweep
    std::string Name;
    std::string Path;  // the file written, when it differs from the page's path
  };

  PageWriteOutcome Decide(const std::string& path, Destination& where);
  bool Inside(int folderFd, const struct stat& root, std::error_code& error);
  // Puts the waiting pages in place, without the folder flushes of Commit;
  // the number that failed, each recorded in `problems`.
  std::int64_t PutInPlace(WriteProblems& problems);

  std::set<std::string> SweptFolders;
  ReplacementBatch Batch;
  std::vector<std::string> WaitingPages;  // the Write path of each waiting page

 private:
  // Whether the folder last asked about lies inside the root.
  struct FolderVerdict {
    dev_t Device = 0, RootDevice = 0;
    ino_t Inode = 0, RootInode = 0;
    bool Known = false;
    bool Inside = false;
  };

  std::string allowedRoot_;
  FolderVerdict lastFolder_;
};

PageWriter::PageWriter(std::string allowedRoot, Durability durability)
    : system_(std::make_unique<System>(std::move(allowedRoot), durability)) {}

PageWriter::~PageWriter() { Commit(); }

// Climbs from the folder through its parents: it lies inside the root when
// the climb meets the root before the top of the tree. Unlike resolving the
// folder's path to text, this works at any depth. The answer for the last
// folder is kept, as a run writes the pages of a folder together.
bool PageWriter::System::Inside(int folderFd, const struct stat& root, std::error_code& error) {
  struct stat here {};
  if (::fstat(folderFd, &here) != 0) {
    error.assign(errno, std::generic_category());
    return false;
  }
  FolderVerdict& last = lastFolder_;
  if (last.Known && last.Device == here.st_dev && last.Inode == here.st_ino &&
      last.RootDevice == root.st_dev && last.RootInode == root.st_ino) {
    return last.Inside;
  }
  bool inside = false;
  int climb = -1;  // the folder reached, once above the first
  for (struct stat at = here;;) {
    if (SameFile(at, root)) {
      inside = true;
      break;
    }
    const int parent =
        ::openat(climb >= 0 ? climb : folderFd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat above {};
    if (parent < 0 || ::fstat(parent, &above) != 0) {
      error.assign(errno, std::generic_category());
      if (parent >= 0) ::close(parent);
      break;
    }
    if (climb >= 0) ::close(climb);
    climb = parent;
    if (SameFile(above, at)) break;  // the top: ".." leads to itself
    at = above;
  }
  if (climb >= 0) ::close(climb);
  if (error) return false;
  last = {here.st_dev, root.st_dev, here.st_ino, root.st_ino, true, inside};
  return inside;
}

// Where the bytes for `path` go, or why they do not.
PageWriteOutcome PageWriter::System::Decide(const std::string& path, Destination& where) {
  if (allowedRoot_.empty() || path.empty()) return Skipped(SkipReason::OutsideFolder);
  struct stat root {};
  if (::stat(allowedRoot_.c_str(), &root) != 0) return Failed(errno);

  SplitPath(path, where.Folder, where.Name);
  where.FolderFd = OpenPath(where.Folder, O_PATH | O_DIRECTORY);
  if (where.FolderFd < 0) return errno == ENOENT ? Skipped(SkipReason::Gone) : Failed(errno);
  struct stat info {};
  if (::fstatat(where.FolderFd, where.Name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? Skipped(SkipReason::Gone) : Failed(errno);
  }
  if (S_ISLNK(info.st_mode)) {
    // The file the link leads to is replaced, in its own folder.
    where.Path = RealPath(path);
    if (where.Path.empty()) {
      return errno == ENAMETOOLONG ? Failed(errno) : Skipped(SkipReason::NotRegularFile);
    }
    ::close(where.FolderFd);
    SplitPath(where.Path, where.Folder, where.Name);
    where.FolderFd = OpenPath(where.Folder, O_PATH | O_DIRECTORY);
    if (where.FolderFd < 0 || ::fstatat(where.FolderFd, where.Name.c_str(), &info, 0) != 0) {
      return Failed(errno);
    }
  }
  std::error_code error;
  if (!Inside(where.FolderFd, root, error)) {
    return error ? PageWriteOutcome{PageWriteResult::Failed, SkipReason::NotRegularFile, error}
                 : Skipped(SkipReason::OutsideFolder);
  }
  if (!S_ISREG(info.st_mode)) return Skipped(SkipReason::NotRegularFile);
  if (!MayWrite(where.FolderFd, where.Name, info)) return Skipped(SkipReason::NoWritePermission);
  return {PageWriteResult::Written, SkipReason::NotRegularFile, {}};
}

PageWriteOutcome PageWriter::Write(const std::string& path, std::string_view bytes) {
  System& system = *system_;
  System::Destination where;
  PageWriteOutcome outcome = system.Decide(path, where);
  if (outcome.Result == PageWriteResult::Written) {
    if (system.SweptFolders.insert(where.Folder).second) RemoveStaleTemporaries(where.Folder);
    outcome.Error = system.Batch.Add(where.FolderFd, where.Folder, where.Name, bytes);
    where.FolderFd = -1;  // the batch has it now
    if (outcome.Error) {
      outcome.Result = PageWriteResult::Failed;
    } else {
      system.WaitingPages.push_back(path);
    }
  }
  if (where.FolderFd >= 0) ::close(where.FolderFd);
  if (outcome.Result == PageWriteResult::Skipped) problems_.AddSkip(outcome.Skip);
  if (outcome.Result == PageWriteResult::Failed) {
    problems_.AddFailure(path, FileAction::Write, outcome.Error);
  }
  if (system.Batch.Files() >= kBatchFiles || system.Batch.Bytes() >= kBatchBytes)
    system.PutInPlace(problems_);
  return outcome;
}

bool PageWriter::Read(const std::string& path, std::string& bytes, std::error_code& error) {
  error.clear();
  const int fd = OpenPath(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    error.assign(errno, std::generic_category());
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error.assign(errno, std::generic_category());
    ::close(fd);
    return false;
  }
  // A waiting page is known by the file it is, whatever path leads to it.
  if (system_->Batch.Replaces(static_cast<std::uint64_t>(info.st_dev),
                              static_cast<std::uint64_t>(info.st_ino))) {
    ::close(fd);
    system_->PutInPlace(problems_);
    return ReadWholeFile(path, bytes, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    error = std::make_error_code(std::errc::not_supported);
    return false;
  }
  errno = 0;
  if (ReadOpenFile(fd, bytes)) return true;
  error = errno != 0 ? std::error_code(errno, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
  return false;
}

std::int64_t PageWriter::System::PutInPlace(WriteProblems& problems) {
  std::int64_t failed = 0;
  for (const ReplacementBatch::Failure& failure : Batch.Commit()) {
    problems.AddFailure(WaitingPages[failure.Index], FileAction::Write, failure.Error);
    ++failed;
  }
  WaitingPages.clear();
  return failed;
}

std::int64_t PageWriter::Commit() {
  const std::int64_t failed = system_->PutInPlace(problems_);
  for (const ReplacementBatch::FolderFailure& failure : system_->Batch.SyncFolders()) {
    problems_.AddFailure(failure.Folder, FileAction::Write, failure.Error);
  }
  return failed;
}

PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot) {
  PageWriter writer(allowedRoot);
  const PageWriteResult result = writer.Write(path, bytes).Result;
  return writer.Commit() > 0 ? PageWriteResult::Failed : result;
}

}  // namespace veltrix
