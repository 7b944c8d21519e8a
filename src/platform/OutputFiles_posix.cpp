#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/OutputFiles.h"

namespace veltrix {
namespace {

// lstat and friends follow a link when its path ends in "/".
std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Empties the folder open as `dirFd` (which it closes), descending only into
// real subfolders opened with O_NOFOLLOW relative to their parent, so no
// link or swapped-in link is ever followed.
void EmptyFolder(int dirFd) {
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      const int child =
          ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child >= 0) EmptyFolder(child);
      ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    } else {
      ::unlinkat(dirFd, name.c_str(), 0);
    }
  }
  ::closedir(dir);
}

}  // namespace

bool IsSymbolicLink(const std::string& path) {
  struct stat info {};
  return ::lstat(WithoutTrailingSeparators(path).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool RemoveSymbolicLink(const std::string& path) {
  const std::string bare = WithoutTrailingSeparators(path);
  return IsSymbolicLink(bare) && ::unlink(bare.c_str()) == 0;
}

void RemoveFolderTreeNoFollow(const std::string& path) {
  const std::string bare = WithoutTrailingSeparators(path);
  const int fd = ::open(bare.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  EmptyFolder(fd);
  ::rmdir(bare.c_str());
}

bool CreateFolder(const std::string& path) {
  const std::string bare = WithoutTrailingSeparators(path);
  if (DirectoryExists(bare)) return true;
  ::mkdir(bare.c_str(), 0777);
  return DirectoryExists(bare);
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  std::string bytes;
  return ReadWholeFile(from, bytes) && WriteFileAtomically(to, bytes);
}

}  // namespace veltrix
