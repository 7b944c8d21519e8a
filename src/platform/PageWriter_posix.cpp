#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/Files.h"
#include "platform/PageWriter.h"

namespace veltrix {
namespace {

// The canonical absolute path, or empty when it cannot be resolved.
std::string RealPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

bool IsInside(const std::string& path, const std::string& root) {
  if (root == "/") return path.size() > 1 && path[0] == '/';
  return path.size() > root.size() + 1 && path.compare(0, root.size(), root) == 0 &&
         path[root.size()] == '/';
}

// The atomic rename only needs a writable folder, so a read-only page would
// be replaced anyway; ask about the file itself. Root may write anything, so
// for root a page without any write bit counts as read-only. For the owner
// the owner bits decide (ACLs included); others ask the system.
bool MayWrite(const std::string& path, const struct stat& info) {
  const uid_t user = ::geteuid();
  if (user == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  if (info.st_uid == user) return (info.st_mode & S_IWUSR) != 0;
  return ::access(path.c_str(), W_OK) == 0;
}

PageWriteOutcome Skipped(SkipReason reason) { return {PageWriteResult::Skipped, reason, {}}; }

PageWriteOutcome Failed(int error) {
  return {PageWriteResult::Failed, SkipReason::NotRegularFile, {error, std::generic_category()}};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

PageWriter::PageWriter(std::string allowedRoot) : allowedRoot_(std::move(allowedRoot)) {}

// Rewriting a folder of pages asks for the same root and the same few
// folders again and again; resolving each component every time costs a
// system call per component and page.
std::string PageWriter::RealFolder(const std::string& folder, ResolvedFolder& cache) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  if (cache.Path == folder && cache.Device == info.st_dev && cache.Inode == info.st_ino) {
    return cache.Real;
  }
  std::string real = RealPath(folder);
  struct stat realInfo {};
  if (real.empty() || ::stat(real.c_str(), &realInfo) != 0) return {};
  cache = {folder, real, realInfo.st_dev, realInfo.st_ino};
  return real;
}

// Where the bytes for `path` go (`target`), or why they do not.
PageWriteOutcome PageWriter::Decide(const std::string& path, std::string& target) {
  if (allowedRoot_.empty() || path.empty()) return Skipped(SkipReason::OutsideFolder);
  const std::string root = RealFolder(allowedRoot_, rootCache_);
  if (root.empty()) return Failed(errno != 0 ? errno : ENOENT);

  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT ? Skipped(SkipReason::Gone) : Failed(errno);
  }
  if (S_ISLNK(info.st_mode)) {
    target = RealPath(path);
    if (target.empty()) return Skipped(SkipReason::NotRegularFile);  // dangling
    if (::stat(target.c_str(), &info) != 0) return Failed(errno);
  } else {
    const std::string realFolder = RealFolder(FolderOf(path), folderCache_);
    if (realFolder.empty()) return Failed(errno != 0 ? errno : ENOENT);
    target = WithTrailingSeparator(realFolder) + path.substr(path.rfind('/') + 1);
  }
  if (!IsInside(target, root)) return Skipped(SkipReason::OutsideFolder);
  if (!S_ISREG(info.st_mode)) return Skipped(SkipReason::NotRegularFile);
  if (!MayWrite(target, info)) return Skipped(SkipReason::NoWritePermission);
  return {PageWriteResult::Written, SkipReason::NotRegularFile, {}};
}

PageWriteOutcome PageWriter::Write(const std::string& path, std::string_view bytes) {
  errno = 0;
  std::string target;
  PageWriteOutcome outcome = Decide(path, target);
  if (outcome.Result == PageWriteResult::Written) {
    const std::string folder = FolderOf(target);
    if (sweptFolders_.insert(folder).second) RemoveStaleTemporaries(folder);
    outcome.Error = ReplaceFileAtomically(target, bytes);
    if (outcome.Error) outcome.Result = PageWriteResult::Failed;
  }
  if (outcome.Result == PageWriteResult::Skipped) problems_.AddSkip(outcome.Skip);
  if (outcome.Result == PageWriteResult::Failed) {
    problems_.AddFailure(path, FileAction::Write, outcome.Error);
  }
  return outcome;
}

PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot) {
  return PageWriter(allowedRoot).Write(path, bytes).Result;
}

}  // namespace veltrix
