/*
 * Answers three questions about a folder with POSIX calls. Writability comes from access(). A tree
 * is made with one mkdir per path prefix. Emptiness is judged by reading entries until the first
 * real one.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "platform/FolderAccess.h"

namespace veltrix {

bool FolderIsWritable(const std::string& folder) {
  if (folder.empty() || !DirectoryExists(folder)) return false;
  // Adding an entry needs both write and search (execute) permission on the folder, so both are
  // checked.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool CreateFolderTree(const std::string& folder) {
  if (folder.empty()) return false;
  if (DirectoryExists(folder)) return true;
  std::string path;
  std::size_t position = 0;
  while (position < folder.size()) {
    // The search starts at position + 1 so a leading slash is not a split point; "/a/b" gives the
    // prefixes "/a" and then "/a/b".
    const auto slash = folder.find('/', position + 1);
    path = folder.substr(0, slash == std::string::npos ? folder.size() : slash);
    position = (slash == std::string::npos) ? folder.size() : slash;
    // The root "/" is never passed to mkdir.
    if (path.empty() || path == "/") continue;
    // EEXIST lets existing ancestors pass. The final DirectoryExists check catches a last
    // component that exists as a file.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return DirectoryExists(folder);
}

bool FolderHasEntries(const std::string& folder) {
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(directory)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      found = true;
      break;
    }
  }
  ::closedir(directory);
  return found;
}

}  // namespace veltrix
