#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/PageWriter.h"

namespace veltrix {
namespace {

// The canonical absolute path, or empty when it cannot be resolved.
std::string RealPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// The atomic rename only needs a writable folder, so a read-only page would
// be replaced anyway; ask about the file itself. Root may write anything, so
// for root a page without any write bit counts as read-only. For the owner
// the owner bits decide (ACLs included); others ask the system.
bool MayWrite(uid_t user, int folderFd, const std::string& name, const struct stat& info) {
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
  explicit System(std::string allowedRoot)
      : allowedRoot_(std::move(allowedRoot)), user_(::geteuid()) {}

  // Where a page's new bytes go: a name in an open folder.
  struct Destination {
    int FolderFd = -1;
    std::string Folder;  // its path, for the sweep
    std::string Name;
    std::string Path;     // the file written, when it differs from the page's path
    struct stat Info {};  // the file replaced (links followed)
  };

  PageWriteOutcome Decide(const std::string& path, Destination& where);

 private:
  // Whether the folder last asked about lies inside the root.
  struct FolderVerdict {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool Known = false;
    bool Inside = false;
  };
  bool RootKnown();
  bool Inside(int folderFd, std::error_code& error);

  std::string allowedRoot_;
  const uid_t user_;  // who we are, asked once per run
  struct stat root_ {};
  bool rootKnown_ = false;
  FolderVerdict lastFolder_;
};

PageWriter::PageWriter(std::string allowedRoot, Durability durability)
    : pages_(durability), system_(std::make_unique<System>(std::move(allowedRoot))) {}

PageWriter::~PageWriter() { Commit(); }

// The root as it was when the run first wrote: the folder the person chose.
bool PageWriter::System::RootKnown() {
  if (!rootKnown_) rootKnown_ = ::stat(allowedRoot_.c_str(), &root_) == 0;
  return rootKnown_;
}

// Climbs from the folder through its parents: it lies inside the root when
// the climb meets the root before the top of the tree. Unlike resolving the
// folder's path to text, this works at any depth. The answer for the last
// folder is kept, as a run writes the pages of a folder together.
bool PageWriter::System::Inside(int folderFd, std::error_code& error) {
  struct stat here {};
  if (::fstat(folderFd, &here) != 0) {
    error.assign(errno, std::generic_category());
    return false;
  }
  FolderVerdict& last = lastFolder_;
  if (last.Known && last.Device == here.st_dev && last.Inode == here.st_ino) return last.Inside;
  bool inside = false;
  int climb = -1;  // the folder reached, once above the first
  for (struct stat at = here;;) {
    if (SameFile(at, root_)) {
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
  last = {here.st_dev, here.st_ino, true, inside};
  return inside;
}

// Where the bytes for `path` go, or why they do not.
PageWriteOutcome PageWriter::System::Decide(const std::string& path, Destination& where) {
  if (allowedRoot_.empty() || path.empty()) return Skipped(SkipReason::OutsideFolder);
  if (!RootKnown()) return Failed(errno);

  SplitPath(path, where.Folder, where.Name);
  where.FolderFd = OpenPath(where.Folder, O_PATH | O_DIRECTORY);
  if (where.FolderFd < 0) return errno == ENOENT ? Skipped(SkipReason::Gone) : Failed(errno);
  struct stat& info = where.Info;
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
  if (!Inside(where.FolderFd, error)) {
    return error ? PageWriteOutcome{PageWriteResult::Failed, SkipReason::NotRegularFile, error}
                 : Skipped(SkipReason::OutsideFolder);
  }
  if (!S_ISREG(info.st_mode)) return Skipped(SkipReason::NotRegularFile);
  if (!MayWrite(user_, where.FolderFd, where.Name, info)) {
    return Skipped(SkipReason::NoWritePermission);
  }
  return {PageWriteResult::Written, SkipReason::NotRegularFile, {}};
}

PageWriteOutcome PageWriter::Write(const std::string& path, std::string_view bytes) {
  System::Destination where;
  PageWriteOutcome outcome = system_->Decide(path, where);
  if (outcome.Result == PageWriteResult::Written) {
    pages_.SweepOnce(where.Folder);
    outcome.Error = pages_.Batch.Add(where.FolderFd, where.Folder, where.Name, bytes, &where.Info);
    where.FolderFd = -1;  // the batch has it now
    if (outcome.Error) outcome.Result = PageWriteResult::Failed;
  }
  if (where.FolderFd >= 0) ::close(where.FolderFd);
  if (outcome.Result == PageWriteResult::Skipped) problems_.AddSkip(outcome.Skip);
  if (outcome.Result == PageWriteResult::Failed) {
    problems_.AddFailure(path, FileAction::Write, outcome.Error);
  }
  if (outcome.Result == PageWriteResult::Written) pages_.Added(path, problems_);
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
  if (pages_.Batch.Replaces(static_cast<std::uint64_t>(info.st_dev),
                            static_cast<std::uint64_t>(info.st_ino))) {
    ::close(fd);
    pages_.PutInPlace(problems_);
    return ReadWholeFile(path, bytes, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    error = std::make_error_code(std::errc::not_supported);
    return false;
  }
  errno = 0;
  const std::optional<std::size_t> size =
      ReadRegularFileInto(fd, static_cast<std::uint64_t>(info.st_size), bytes);
  bytes.resize(size.value_or(0));
  if (size) return true;
  error = errno != 0 ? std::error_code(errno, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
  return false;
}

}  // namespace veltrix
