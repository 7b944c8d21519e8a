/*
 * Provides the POSIX shell actions: a rename that never overwrites, and moving a file into the
 * per-user trash in the freedesktop layout. In that layout an info/ entry holds the escaped
 * original path and the deletion time, and the file itself goes into files/ under the same slot
 * name. PosixShellServices passes opening, type names and icon names to shared helpers.
 * MoveToTrash finds the folder with HomeTrashFolder and hands it to MoveToTrashFolder, which
 * claims a free slot before moving anything. PlatformShellServices returns one instance, created
 * on its first call.
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/FileTypeNames.h"
#include "platform/FolderAccess.h"
#include "platform/OpenWith.h"
#include "platform/ShellServices.h"
#include "platform/UserFolders.h"

namespace veltrix {
namespace {

// RFC 2396 escaping of a path for the Path key of a .trashinfo file.
std::string EscapedPath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // Unreserved characters and '/' pass through; every other byte, each byte of a multibyte UTF-8
    // character included, becomes %XX in upper-case hex, so "a b" gives "a%20b" (0x20: high nibble
    // 2, low nibble 0).
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') ||
                       std::string_view("-_.!~*'()/").find(c) != std::string_view::npos;
    if (plain) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    }
  }
  return escaped;
}

std::string AbsolutePath(const std::string& path) {
  // An absolute path is kept; a relative one is joined to the current folder, or returned
  // unchanged when the current folder cannot be read.
  if (!path.empty() && path.front() == '/') return path;
  std::array<char, 4096> buffer{};
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return path;
  return std::string(buffer.data()) + "/" + path;
}

std::string DeletionDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  std::array<char, 32> text{};
  // Local time to the second with no zone; its 19 characters fit the 32-byte buffer.
  std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &local);
  return text.data();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so a descriptor that accepts nothing cannot keep
    // this loop going; interrupted writes are retried.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

class PosixShellServices : public ShellServices {
 public:
  bool OpenWithDefaultProgram(const std::string& path) override {
    return veltrix::OpenWithDefaultProgram(path);
  }

  bool RenameFile(const std::string& from, const std::string& to) override {
    // A hard link never replaces an existing name; the old name goes once
    // the new one stands. Where links are refused, check and rename.
    if (::link(from.c_str(), to.c_str()) == 0) {
      // If the old name cannot be removed, the new link is taken away again, so the file keeps
      // only its old name and the call reports failure.
      if (::unlink(from.c_str()) == 0) return true;
      ::unlink(to.c_str());
      return false;
    }
    if (errno == EEXIST) return false;
    struct stat existing {};
    // rename would replace an existing target, so any entry at `to`, even a dangling link, makes
    // this fallback refuse.
    if (::lstat(to.c_str(), &existing) == 0) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool MoveToTrash(const std::string& path) override {
    const std::string trash = HomeTrashFolder();
    return !trash.empty() && MoveToTrashFolder(path, trash);
  }

  std::string TypeName(const std::string& path) override { return FileTypeName(path); }

  std::string IconName(const std::string& path) override { return FileIconName(path); }
};

}  // namespace

std::string HomeTrashFolder() {
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
    return std::string(dataHome) + "/Trash/";
  }
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + ".local/share/Trash/";
}

bool MoveToTrashFolder(const std::string& path, const std::string& trashFolder) {
  struct stat file {};
  // lstat does not follow links, so a link is trashed as itself; folders are refused.
  if (::lstat(path.c_str(), &file) != 0 || S_ISDIR(file.st_mode)) return false;
  const std::string infoFolder = trashFolder + "info/";
  const std::string filesFolder = trashFolder + "files/";
  if (!CreateFolderTree(infoFolder) || !CreateFolderTree(filesFolder)) return false;

  const std::string absolute = AbsolutePath(path);
  // With no slash in the path, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes
  // the name.
  const std::string name = absolute.substr(absolute.rfind('/') + 1);
  const std::string info =
      "[Trash Info]\nPath=" + EscapedPath(absolute) + "\nDeletionDate=" + DeletionDate() + "\n";
  // The info file is claimed first (O_EXCL), so two programs trashing the
  // same name never share a slot.
  for (int attempt = 1; attempt < 10000; ++attempt) {
    const std::string slot = attempt == 1 ? name : name + "." + std::to_string(attempt);
    const std::string infoPath = infoFolder + slot + ".trashinfo";
    const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = WriteAll(fd, info);
    const bool closed = ::close(fd) == 0;
    const std::string target = filesFolder + slot;
    struct stat taken {};
    if (written && closed && ::lstat(target.c_str(), &taken) != 0 &&
        ::rename(path.c_str(), target.c_str()) == 0) {
      return true;
    }
    ::unlink(infoPath.c_str());
    // When files/ already holds that slot, the claimed info file is dropped and the next number is
    // tried, so "a.txt" may land as "a.txt.2", "a.txt.3" and so on; any other failure, such as a
    // rename across file systems, ends the call.
    if (written && closed && ::lstat(target.c_str(), &taken) == 0) continue;
    return false;
  }
  return false;
}

ShellServices& PlatformShellServices() {
  static PosixShellServices services;
  return services;
}

}  // namespace veltrix
