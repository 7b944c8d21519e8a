#include <sys/stat.h>
#include <unistd.h>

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

// A folder path with its resolved form. Rewriting a folder of pages asks for
// the same root and the same few folders again and again; resolving each
// component every time costs a system call per component and page. The
// answer is reused while the path still leads to the same directory (same
// device and inode), which is exactly when it still resolves to the same
// place.
struct ResolvedFolder {
  std::string Path;
  std::string Real;
  dev_t Device = 0;
  ino_t Inode = 0;
};

std::string RealFolder(const std::string& folder, ResolvedFolder& cache) {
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

}  // namespace

PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot) {
  thread_local ResolvedFolder rootCache;
  thread_local ResolvedFolder folderCache;
  if (allowedRoot.empty() || path.empty()) return PageWriteResult::Skipped;
  const std::string root = RealFolder(allowedRoot, rootCache);
  if (root.empty()) return PageWriteResult::Skipped;

  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return PageWriteResult::Skipped;
  std::string target;
  if (S_ISLNK(info.st_mode)) {
    target = RealPath(path);
    if (target.empty() || ::stat(target.c_str(), &info) != 0) return PageWriteResult::Skipped;
  } else {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const std::string realFolder = RealFolder(folder, folderCache);
    if (realFolder.empty()) return PageWriteResult::Skipped;
    target = WithTrailingSeparator(realFolder) + path.substr(slash + 1);
  }
  if (!IsInside(target, root) || !S_ISREG(info.st_mode)) return PageWriteResult::Skipped;
  if (!MayWrite(target, info)) return PageWriteResult::Skipped;
  return WriteFileAtomically(target, bytes) ? PageWriteResult::Written : PageWriteResult::Failed;
}

}  // namespace veltrix
