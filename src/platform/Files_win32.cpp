#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/DiskWaits.h"
#include "platform/Files.h"
#include "platform/StreamedReplacement.h"
#include "platform/TemporaryNames.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {

using win32::Handle;
using win32::LongPath;
using win32::LongPathIn;

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

bool IsFolder(const BY_HANDLE_FILE_INFORMATION& info) {
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The attributes of `path` with links followed; false when it is not there.
bool QueryFollowing(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  const Handle file = win32::OpenForQuery(LongPath(path));
  return file.Valid() && ::GetFileInformationByHandle(file.Get(), &info);
}

}  // namespace

int OpenPath(const std::string& path, int flags) {
  DWORD access = 0;
  switch (flags & (O_RDONLY | O_WRONLY | O_RDWR)) {
    case O_WRONLY:
      access = GENERIC_WRITE;
      break;
    case O_RDWR:
      access = GENERIC_READ | GENERIC_WRITE;
      break;
    default:
      access = GENERIC_READ;
  }
  DWORD disposition = OPEN_EXISTING;
  if ((flags & O_CREAT) && (flags & O_EXCL)) {
    disposition = CREATE_NEW;
  } else if ((flags & O_CREAT) && (flags & O_TRUNC)) {
    disposition = CREATE_ALWAYS;
  } else if (flags & O_CREAT) {
    disposition = OPEN_ALWAYS;
  } else if (flags & O_TRUNC) {
    disposition = TRUNCATE_EXISTING;
  }
  const std::wstring wide = LongPath(path);
  if (win32::HasTooLongName(wide)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  // Folders open too (FILE_FLAG_BACKUP_SEMANTICS); readers check the type.
  HANDLE handle = ::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    win32::FailWithErrno();
    return -1;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                   (flags & (O_RDONLY | O_WRONLY | O_RDWR | O_APPEND)) | O_BINARY);
  if (fd < 0) {
    ::CloseHandle(handle);
    errno = EMFILE;
  }
  return fd;
}

char NativeSeparator() { return '\\'; }

bool IsNativeSeparator(char c) { return c == '\\' || c == '/'; }

std::string NativePath(std::string_view folder, std::string_view relative) {
  std::string path;
  path.reserve(folder.size() + relative.size() + 1);
  path.append(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/' && !relative.empty()) path += '\\';
  path.append(relative);
  return path;
}

std::string WithTrailingSeparator(std::string_view path) {
  std::string result(path);
  if (result.empty() || (result.back() != '\\' && result.back() != '/')) result += '\\';
  return result;
}

bool FileExists(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info{};
  return QueryFollowing(path, info) && !IsFolder(info);
}

bool DirectoryExists(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info{};
  return QueryFollowing(path, info) && IsFolder(info);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::error_code ignored;
  return ReadWholeFile(path, bytes, ignored);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::error_code& error) {
  error.clear();
  const int fd = OpenPath(path, O_RDONLY);
  if (fd < 0) {
    error = {errno, std::generic_category()};
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(HandleOf(fd), &info) && IsFolder(info)) {
    ::_close(fd);
    error = std::make_error_code(std::errc::not_supported);
    return false;
  }
  errno = 0;
  if (ReadOpenFile(fd, bytes)) return true;
  error = errno != 0 ? std::error_code(errno, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
  return false;
}

bool ReadOpenFile(int fd, std::string& bytes) {
  const std::optional<std::size_t> size = ReadOpenFileInto(fd, bytes);
  bytes.resize(size.value_or(0));
  return size.has_value();
}

std::optional<std::size_t> ReadOpenFileInto(int fd, std::string& storage) {
  const HANDLE handle = HandleOf(fd);
  BY_HANDLE_FILE_INFORMATION info{};
  if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_DISK ||
      !::GetFileInformationByHandle(handle, &info) || IsFolder(info)) {
    ::_close(fd);
    return std::nullopt;
  }
  return ReadRegularFileInto(fd, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
                             storage);
}

std::optional<std::size_t> ReadRegularFileInto(int fd, std::uint64_t length, std::string& storage) {
  const HANDLE handle = HandleOf(fd);
  // The size is a hint, the file may change; room for one byte more tells a
  // short read, which ends the file, from a file that grew since.
  std::size_t size = 0;
  const std::size_t room = static_cast<std::size_t>(length) + 1;
  if (storage.size() < room) storage.resize(room);
  for (;;) {
    if (size == storage.size()) storage.resize(storage.size() * 2 + 4096);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(storage.size() - size, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(handle, storage.data() + size, wanted, &got, nullptr)) {
      win32::FailWithErrno();
      ::_close(fd);
      return std::nullopt;
    }
    size += got;
    if (got < wanted) break;
  }
  ::_close(fd);
  return size;
}

namespace {

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD put = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &put, nullptr)) return false;
    if (put == 0) {
      ::SetLastError(ERROR_DISK_FULL);
      return false;
    }
    bytes.remove_prefix(put);
  }
  return true;
}

struct FolderAndName {
  std::string Folder;
  std::string Name;
};

FolderAndName SplitPath(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos) return {".", path};
  return {path.substr(0, separator + 1), path.substr(separator + 1)};
}

// Creates a new temporary file in `folder`. Its handle shares neither
// writing nor, for anyone asking for exclusive use, deletion: while it is
// open a sweeper cannot take it (RemoveStaleTemporaries opens exclusively),
// yet the rename into place (which shares everything) goes through.
Handle CreateLockedTemporary(const std::string& folder, std::string& path, std::error_code& error) {
  thread_local std::mt19937_64 random{std::random_device{}() ^
                                      static_cast<std::uint64_t>(::GetCurrentProcessId())};
  for (int attempt = 0; attempt < 64; ++attempt) {
    const std::string name = RandomTemporaryName(random);
    const std::wstring wide = LongPathIn(folder, name);
    Handle file(::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
      const DWORD code = ::GetLastError();
      if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) continue;
      error = {win32::ErrnoFromWin32(code), std::generic_category()};
      return file;
    }
    path = win32::Utf8(wide);
    return file;
  }
  error = std::make_error_code(std::errc::file_exists);
  return Handle();
}

// The new file takes the old one's hidden and system marks; the read-only
// mark stays off (a read-only file is not replaced).
bool TakeOverAttributes(HANDLE file, bool existed, DWORD oldAttributes) {
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (!existed || (oldAttributes & kKept) == 0) return true;
  FILE_BASIC_INFO basic{};
  if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) return false;
  basic.FileAttributes = (basic.FileAttributes & ~FILE_ATTRIBUTE_NORMAL) | (oldAttributes & kKept);
  return ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
}

void DeleteQuietly(const std::string& path) { ::DeleteFileW(LongPath(path).c_str()); }

}  // namespace

ReplacementBatch::ReplacementBatch(Durability durability) : durability_(durability) {}

ReplacementBatch::~ReplacementBatch() {
  Commit();
  SyncFolders();
}

// Descriptors of folders are no thing here: a folder descriptor handed in is
// closed and the call refused; Add(path, bytes) is the way in.
std::error_code ReplacementBatch::Add(int folderFd, std::string, std::string, std::string_view,
                                      const struct stat*) {
  if (folderFd >= 0) ::_close(folderFd);
  return std::make_error_code(std::errc::not_supported);
}

// Here a Waiting holds full paths in Temporary and Name, and the temporary's
// descriptor (a C runtime descriptor over its handle) in Fd.
std::error_code ReplacementBatch::Add(const std::string& path, std::string_view bytes) {
  const FolderAndName parts = SplitPath(path);
  if (parts.Name.empty()) return std::make_error_code(std::errc::is_a_directory);
  const std::string target = win32::Utf8(LongPath(path));

  BY_HANDLE_FILE_INFORMATION old{};
  bool existed = false;
  if (const Handle file = win32::OpenForQuery(win32::Wide(target)); file.Valid()) {
    existed = ::GetFileInformationByHandle(file.Get(), &old) != 0;
  }
  std::error_code error;
  Waiting waiting;
  Handle temporary = CreateLockedTemporary(parts.Folder, waiting.Temporary, error);
  if (!temporary.Valid()) return error ? error : std::make_error_code(std::errc::io_error);
  if (!WriteAll(temporary.Get(), bytes) ||
      !TakeOverAttributes(temporary.Get(), existed, old.dwFileAttributes)) {
    error = win32::LastError();
    temporary.Close();
    DeleteQuietly(waiting.Temporary);
    return error;
  }
  waiting.Fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(temporary.Get()), O_RDWR | O_BINARY);
  if (waiting.Fd < 0) {
    temporary.Close();
    DeleteQuietly(waiting.Temporary);
    return std::make_error_code(std::errc::too_many_files_open);
  }
  temporary.Release();
  waiting.Name = target;
  waiting.Existed = existed;
  waiting.Device = old.dwVolumeSerialNumber;
  waiting.Inode = (std::uint64_t{old.nFileIndexHigh} << 32) | old.nFileIndexLow;
  bytes_ += bytes.size();
  waiting_.push_back(std::move(waiting));
  return {};
}

bool ReplacementBatch::Replaces(std::uint64_t device, std::uint64_t inode) const {
  return std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& waiting) {
    return waiting.Existed && waiting.Device == device && waiting.Inode == inode;
  });
}

std::vector<ReplacementBatch::Failure> ReplacementBatch::Commit() {
  // Durable: the bytes reach the disk before the rename, and the rename
  // itself is written through, so the file holds its old or its new bytes
  // and the new name lasts once this returns (nothing is left for
  // SyncFolders). Unsynced: neither wait.
  const bool durable = durability_ == Durability::Durable;
  const DWORD moveFlags = MOVEFILE_REPLACE_EXISTING | (durable ? MOVEFILE_WRITE_THROUGH : 0);
  std::vector<Failure> failures;
  if (waiting_.empty()) return failures;
  WhileDiskWaits([&] {
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
      Waiting& waiting = waiting_[i];
      const bool ok = (!durable || ::FlushFileBuffers(HandleOf(waiting.Fd))) &&
                      ::MoveFileExW(win32::Wide(waiting.Temporary).c_str(),
                                    win32::Wide(waiting.Name).c_str(), moveFlags);
      std::error_code error = ok ? std::error_code() : win32::LastError();
      // A folder in the file's place refuses the rename as access denied;
      // say what it is, as the POSIX rename does.
      if (error == std::errc::permission_denied && DirectoryExists(waiting.Name)) {
        error = std::make_error_code(std::errc::is_a_directory);
      }
      ::_close(waiting.Fd);
      if (!ok) {
        failures.push_back({i, error});
        DeleteQuietly(waiting.Temporary);
      }
    }
  });
  waiting_.clear();
  bytes_ = 0;
  return failures;
}

std::vector<ReplacementBatch::FolderFailure> ReplacementBatch::SyncFolders() {
  return std::exchange(folderFailures_, {});
}

std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      Durability durability) {
  ReplacementBatch batch(durability);
  if (const std::error_code error = batch.Add(path, bytes)) return error;
  const std::vector<ReplacementBatch::Failure> failures = batch.Commit();
  return failures.empty() ? std::error_code() : failures.front().Error;
}

// Gathered whole here: a file written through stays correct, only its peak
// memory is that of the whole text.
std::error_code ReplaceFileAtomicallyStreamed(
    const std::string& path, const std::function<void(const AppendBytes&)>& produce,
    Durability durability) {
  std::string bytes;
  produce([&](std::string_view piece) {
    bytes += piece;
    return true;
  });
  return ReplaceFileAtomically(path, bytes, durability);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return !ReplaceFileAtomically(path, bytes);
}

int RemoveStaleTemporaries(const std::string& folder) {
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = LongPathIn(folder, "*");
  HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return 0;
  std::vector<std::wstring> candidates;
  do {
    const bool plain =
        (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (plain && IsTemporaryFileName(win32::Utf8(found.cFileName)))
      candidates.emplace_back(found.cFileName);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);

  int removed = 0;
  const std::wstring base = LongPathIn(folder, "");
  for (const std::wstring& name : candidates) {
    // Exclusive use is refused while a live writer holds the file open, so
    // only a leftover is removed; a link is opened as itself, not followed.
    const Handle file(::CreateFileW((base + name).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.Valid()) continue;
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (::SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition,
                                     sizeof disposition)) {
      ++removed;
    }
  }
  return removed;
}

}  // namespace veltrix
