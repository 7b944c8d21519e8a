#include <sys/stat.h>
#include <unistd.h>

#include <climits>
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

}  // namespace

PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot) {
  if (allowedRoot.empty()) return PageWriteResult::Skipped;
  const std::string root = RealPath(allowedRoot);
  const std::string target = RealPath(path);
  if (root.empty() || target.empty() || !IsInside(target, root)) return PageWriteResult::Skipped;

  struct stat info {};
  if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return PageWriteResult::Skipped;
  }
  // The atomic rename only needs a writable folder, so a read-only page would
  // be replaced anyway; ask the file itself. The mode test covers root, for
  // whom access() always succeeds.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
    return PageWriteResult::Skipped;
  }
  return WriteFileAtomically(target, bytes) ? PageWriteResult::Written : PageWriteResult::Failed;
}

}  // namespace veltrix
