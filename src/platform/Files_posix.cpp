#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/DiskSync_posix.h"
#include "platform/DiskWaits.h"
#include "platform/Files.h"
#include "platform/StreamedReplacement.h"
#include "platform/TemporaryNames.h"

namespace veltrix {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes `fd` without disturbing errno, which still tells an earlier failure.
void CloseKeepingErrno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

// stat(2) for paths of any length.
bool StatPath(const std::string& path, struct stat& info) {
  if (path.size() < PATH_MAX) return ::stat(path.c_str(), &info) == 0;
  const int fd = OpenPath(path, O_PATH);
  if (fd < 0) return false;
  const bool ok = ::fstat(fd, &info) == 0;
  CloseKeepingErrno(fd);
  return ok;
}

}  // namespace

int OpenPath(const std::string& path, int flags) {
  if (path.size() < PATH_MAX) return ::open(path.c_str(), flags | O_CLOEXEC);
  // Pieces shorter than the limit, cut at separators; a trailing separator
  // only asks for a folder, which the caller's flags say.
  std::string_view rest(path);
  while (rest.size() > 1 && rest.back() == '/') rest.remove_suffix(1);
  int base = AT_FDCWD;
  if (rest.front() == '/') {
    base = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (base < 0) return -1;
    rest.remove_prefix(1);
  }
  while (rest.size() >= PATH_MAX) {
    const std::size_t cut = rest.rfind('/', PATH_MAX - 2);
    if (cut == std::string_view::npos || cut == 0) {  // one name past the limit
      if (base >= 0) ::close(base);
      errno = ENAMETOOLONG;
      return -1;
    }
    const std::string piece(rest.substr(0, cut));
    const int next = ::openat(base, piece.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (base >= 0) CloseKeepingErrno(base);
    if (next < 0) return -1;
    base = next;
    rest.remove_prefix(cut + 1);
    while (rest.size() > 1 && rest.front() == '/') rest.remove_prefix(1);
  }
  const int fd = ::openat(base, std::string(rest).c_str(), flags | O_CLOEXEC);
  if (base >= 0) CloseKeepingErrno(base);
  return fd;
}

char NativeSeparator() { return '/'; }

bool IsNativeSeparator(char c) { return c == '/'; }

std::string NativePath(std::string_view folder, std::string_view relative) {
  std::string path;
  path.reserve(folder.size() + relative.size() + 1);
  path.append(folder);
  if (!path.empty() && path.back() != '/' && !relative.empty()) path += '/';
  const std::size_t start = path.size();
  path.append(relative);
  std::replace(path.begin() + static_cast<std::ptrdiff_t>(start), path.end(), '\\', '/');
  return path;
}

std::string WithTrailingSeparator(std::string_view path) {
  std::string result(path);
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return StatPath(path, info) && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return StatPath(path, info) && S_ISDIR(info.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::error_code ignored;
  return ReadWholeFile(path, bytes, ignored);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::error_code& error) {
  // Non-blocking, so a pipe swapped in for a page cannot stall the read;
  // only regular files are read.
  error.clear();
  const int fd = OpenPath(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    error = LastError();
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = std::make_error_code(std::errc::not_supported);
    return false;
  }
  errno = 0;
  if (ReadOpenFile(fd, bytes)) return true;
  error = errno != 0 ? LastError() : std::make_error_code(std::errc::io_error);
  return false;
}

bool ReadOpenFile(int fd, std::string& bytes) {
  const std::optional<std::size_t> size = ReadOpenFileInto(fd, bytes);
  bytes.resize(size.value_or(0));
  return size.has_value();
}

std::optional<std::size_t> ReadOpenFileInto(int fd, std::string& storage) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return ReadRegularFileInto(fd, static_cast<std::uint64_t>(info.st_size), storage);
}

std::optional<std::size_t> ReadRegularFileInto(int fd, std::uint64_t expected,
                                               std::string& storage) {
  // Read straight into the storage; the size is a hint, the file may change.
  // Room for one byte more than the size tells a short read, which ends a
  // regular file, from a file that grew since.
  std::size_t size = 0;
  const std::size_t room = static_cast<std::size_t>(expected) + 1;
  if (storage.size() < room) storage.resize(room);
  for (;;) {
    if (size == storage.size()) storage.resize(storage.size() * 2 + 4096);
    const std::size_t wanted = storage.size() - size;
    const ssize_t got = ::read(fd, storage.data() + size, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    size += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < wanted) break;
  }
  ::close(fd);
  return size;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    if (put == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

struct FolderAndName {
  std::string Folder;
  std::string Name;
};

FolderAndName SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Creates a new temporary file in the folder `folderFd` and locks it for as
// long as it is open; `info` tells what it is. A sweeper that locked and
// removed it between the two steps leaves it unlinked; then another name is
// taken.
int CreateLockedTemporary(int folderFd, std::string& name, struct stat& info,
                          std::error_code& error) {
  thread_local std::mt19937_64 random{std::random_device{}() ^
                                      static_cast<std::uint64_t>(::getpid())};
  for (int attempt = 0; attempt < 64; ++attempt) {
    name = RandomTemporaryName(random);
    const int fd =
        ::openat(folderFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      error = LastError();
      return -1;
    }
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    return fd;
  }
  error = std::make_error_code(std::errc::file_exists);
  return -1;
}

// Gives the new file `fresh` (open as `fd`) the old one's permission bits
// (and, when we run as root, its owner and group), or the usual bits of a
// new file. The new file is ours, so its owner tells who we are.
bool TakeOverAttributes(int fd, const struct stat& fresh, bool existed, const struct stat& old) {
  if (!existed) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
  }
  // Ownership first: changing it may clear set-id bits that fchmod then restores.
  const bool otherOwner = fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid;
  if (fresh.st_uid == 0 && otherOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) return false;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

// Folders that got renames and wait for their flush, each holding a
// descriptor: past this many, they are flushed early.
constexpr std::size_t kMaxRenamedFolders = 128;

ReplacementBatch::ReplacementBatch(Durability durability) : durability_(durability) {}

ReplacementBatch::~ReplacementBatch() {
  Commit();
  SyncFolders();
}

std::error_code ReplacementBatch::Add(int folderFd, std::string folderPath, std::string name,
                                      std::string_view bytes, const struct stat* replaced) {
  if (name.empty()) {
    ::close(folderFd);
    return std::make_error_code(std::errc::is_a_directory);
  }
  struct stat old {};
  bool existed = replaced != nullptr;
  if (existed) {
    old = *replaced;
  } else {
    existed = ::fstatat(folderFd, name.c_str(), &old, 0) == 0;
  }
  std::error_code error;
  Waiting waiting;
  waiting.FolderFd = folderFd;
  waiting.Folder = std::move(folderPath);
  waiting.Name = std::move(name);
  struct stat fresh {};
  waiting.Fd = CreateLockedTemporary(folderFd, waiting.Temporary, fresh, error);
  if (waiting.Fd < 0) {
    ::close(folderFd);
    return error;
  }
  if (!WriteAll(waiting.Fd, bytes) || !TakeOverAttributes(waiting.Fd, fresh, existed, old)) {
    error = LastError();
    ::unlinkat(folderFd, waiting.Temporary.c_str(), 0);
    ::close(waiting.Fd);
    ::close(folderFd);
    return error;
  }
  // The write-back starts now, while the caller prepares the next files;
  // Commit then mostly finds the bytes on the disk already.
  if (durability_ == Durability::Durable &&
      CurrentDiskSyncCalls().StartWriteBack(waiting.Fd) != 0) {
    waiting.FlushAlone = true;
  }
  waiting.Existed = existed;
  waiting.Device = static_cast<std::uint64_t>(old.st_dev);
  waiting.Inode = static_cast<std::uint64_t>(old.st_ino);
  bytes_ += bytes.size();
  waiting_.push_back(std::move(waiting));
  return {};
}

std::error_code ReplacementBatch::Add(const std::string& path, std::string_view bytes) {
  FolderAndName parts = SplitPath(path);
  if (parts.Name.empty()) return std::make_error_code(std::errc::is_a_directory);
  const int folderFd = OpenPath(parts.Folder, O_PATH | O_DIRECTORY);
  if (folderFd < 0) return LastError();
  return Add(folderFd, std::move(parts.Folder), std::move(parts.Name), bytes);
}

bool ReplacementBatch::Replaces(std::uint64_t device, std::uint64_t inode) const {
  return std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& waiting) {
    return waiting.Existed && waiting.Device == device && waiting.Inode == inode;
  });
}

// A rename must never put bytes in place that are not on the disk yet. The
// data of each temporary is written and waited for here; one full flush then
// commits the journal that holds every temporary's allocation and size, and
// forces the disk's cache once for all of them.
void ReplacementBatch::SyncWaiting(std::vector<std::error_code>& failed) {
  DiskSyncCalls& calls = CurrentDiskSyncCalls();
  std::size_t covering = waiting_.size();  // the file whose flush covers the rest
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    Waiting& waiting = waiting_[i];
    if (!waiting.FlushAlone && calls.WaitWriteBack(waiting.Fd) != 0) {
      if (!WriteBackUnsupported(errno)) {
        failed[i] = LastError();
        continue;
      }
      waiting.FlushAlone = true;
    }
    if (waiting.FlushAlone) {
      if (calls.Flush(waiting.Fd) != 0) failed[i] = LastError();
    } else {
      covering = i;
    }
  }
  if (covering == waiting_.size() || calls.Flush(waiting_[covering].Fd) == 0) return;
  // Without the covering flush no waited-for file is known to be on the disk.
  const std::error_code error = LastError();
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    if (!waiting_[i].FlushAlone && !failed[i]) failed[i] = error;
  }
}

std::vector<ReplacementBatch::Failure> ReplacementBatch::Commit() {
  std::vector<std::error_code> failed(waiting_.size());
  if (waiting_.empty()) return {};
  // The waits and renames, the part that waits for the disk.
  WhileDiskWaits([this, &failed] {
    if (durability_ == Durability::Durable) SyncWaiting(failed);
    DiskSyncCalls& calls = CurrentDiskSyncCalls();
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
      const Waiting& waiting = waiting_[i];
      if (!failed[i] &&
          calls.Rename(waiting.FolderFd, waiting.Temporary.c_str(), waiting.Name.c_str()) != 0) {
        failed[i] = LastError();
      }
    }
  });
  std::vector<Failure> failures;
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    Waiting& waiting = waiting_[i];
    if (failed[i]) {
      failures.push_back({i, failed[i]});
      ::unlinkat(waiting.FolderFd, waiting.Temporary.c_str(), 0);
    } else if (durability_ == Durability::Durable) {
      NoteRenameInto(waiting);
    }
    ::close(waiting.Fd);
    ::close(waiting.FolderFd);
  }
  waiting_.clear();
  bytes_ = 0;
  return failures;
}

void ReplacementBatch::NoteRenameInto(const Waiting& waiting) {
  struct stat folder {};
  if (::fstat(waiting.FolderFd, &folder) != 0) {
    folderFailures_.push_back({waiting.Folder, LastError()});
    return;
  }
  const auto device = static_cast<std::uint64_t>(folder.st_dev);
  const auto inode = static_cast<std::uint64_t>(folder.st_ino);
  // Pages of one folder come together: the last folder is the likely match.
  for (auto it = renamedFolders_.rbegin(); it != renamedFolders_.rend(); ++it) {
    if (it->Device == device && it->Inode == inode) return;
  }
  if (renamedFolders_.size() >= kMaxRenamedFolders) SyncFolders();
  // A flush needs a descriptor open for reading; the batch's is a path only.
  const int fd = ::openat(waiting.FolderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    folderFailures_.push_back({waiting.Folder, LastError()});
    return;
  }
  renamedFolders_.push_back({device, inode, fd, waiting.Folder});
}

std::vector<ReplacementBatch::FolderFailure> ReplacementBatch::SyncFolders() {
  if (!renamedFolders_.empty()) {
    WhileDiskWaits([this] {
      DiskSyncCalls& calls = CurrentDiskSyncCalls();
      for (RenamedFolder& folder : renamedFolders_) {
        if (calls.Flush(folder.Fd) != 0) folderFailures_.push_back({folder.Path, LastError()});
        ::close(folder.Fd);
      }
    });
  }
  renamedFolders_.clear();
  return std::exchange(folderFailures_, {});
}

std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      Durability durability) {
  ReplacementBatch batch(durability);
  if (const std::error_code error = batch.Add(path, bytes)) return error;
  const std::vector<ReplacementBatch::Failure> failures = batch.Commit();
  if (!failures.empty()) return failures.front().Error;
  const std::vector<ReplacementBatch::FolderFailure> folders = batch.SyncFolders();
  return folders.empty() ? std::error_code() : folders.front().Error;
}

std::error_code ReplaceFileAtomicallyStreamed(
    const std::string& path, const std::function<void(const AppendBytes&)>& produce,
    Durability durability) {
  const FolderAndName parts = SplitPath(path);
  if (parts.Name.empty()) return std::make_error_code(std::errc::is_a_directory);
  const int folderFd = OpenPath(parts.Folder, O_PATH | O_DIRECTORY);
  if (folderFd < 0) return LastError();
  struct stat old {};
  const bool existed = ::fstatat(folderFd, parts.Name.c_str(), &old, 0) == 0;
  std::error_code error;
  std::string temporary;
  struct stat fresh {};
  const int fd = CreateLockedTemporary(folderFd, temporary, fresh, error);
  if (fd < 0) {
    ::close(folderFd);
    return error;
  }
  produce([&](std::string_view bytes) {
    if (!error && !WriteAll(fd, bytes)) error = LastError();
    return !error;
  });
  if (!error && !TakeOverAttributes(fd, fresh, existed, old)) error = LastError();
  bool renamed = false;
  if (!error) {
    WhileDiskWaits([&] {
      DiskSyncCalls& calls = CurrentDiskSyncCalls();
      const bool durable = durability == Durability::Durable;
      if ((durable && calls.Flush(fd) != 0) ||
          calls.Rename(folderFd, temporary.c_str(), parts.Name.c_str()) != 0) {
        error = LastError();
        return;
      }
      renamed = true;
      if (!durable) return;
      // The new name on the disk too, as ReplacementBatch::SyncFolders does it.
      const int folder = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folder < 0 || calls.Flush(folder) != 0) error = LastError();
      if (folder >= 0) ::close(folder);
    });
  }
  if (!renamed) ::unlinkat(folderFd, temporary.c_str(), 0);
  ::close(fd);
  ::close(folderFd);
  return error;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return !ReplaceFileAtomically(path, bytes);
}

int RemoveStaleTemporaries(const std::string& folder) {
  const int folderFd = OpenPath(folder, O_RDONLY | O_DIRECTORY);
  if (folderFd < 0) return 0;
  DIR* dir = ::fdopendir(::dup(folderFd));
  if (dir == nullptr) {
    ::close(folderFd);
    return 0;
  }
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryFileName(entry->d_name)) candidates.emplace_back(entry->d_name);
  }
  ::closedir(dir);

  int removed = 0;
  for (const std::string& name : candidates) {
    const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // A live writer holds the lock; only a file nobody holds, still under
    // this name, is a leftover.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino &&
        ::unlinkat(folderFd, name.c_str(), 0) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  ::close(folderFd);
  return removed;
}

}  // namespace veltrix
