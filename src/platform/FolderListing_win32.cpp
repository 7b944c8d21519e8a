/*
 * Opens each folder as a Windows handle and wraps it in a C runtime descriptor, so OpenedFolder
 * keeps the same int-based shape as on POSIX. Listing and subfolder opening first recover the
 * folder's final path from the handle with PathOf, then search or open by that path. AddEntry
 * resolves reparse points so the entries match the POSIX rules. Every failure travels back as
 * errno into OpenedFolder's error_.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "platform/Files.h"
#include "platform/FolderListing.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {
namespace {

// Sharing every access means holding the folder open never refuses other opens of it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// This maps a C runtime descriptor back to the handle it wraps.
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

// The folder at `path` as a C runtime descriptor over its handle, which
// keeps it from being renamed away; -1 with errno set when it cannot be
// opened. With `followLinks` false a link (junction or symbolic link) in
// its place is refused.
int OpenFolder(const std::wstring& path, bool followLinks) {
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a directory at all.
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than its target, so the check below
  // sees it.
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  HANDLE handle = ::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, kShareAll,
                                nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    win32::FailWithErrno();
    return -1;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  // The handle must name a folder that is not a reparse point. With links not followed, a junction
  // or symbolic link opened as itself fails here.
  if (!::GetFileInformationByHandle(handle, &info) ||
      !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    // When GetFileInformationByHandle fails, info is still zero-initialised, so isLink is false
    // and errno becomes ENOTDIR.
    const bool isLink = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    ::CloseHandle(handle);
    errno = isLink ? ELOOP : ENOTDIR;
    return -1;
  }
  // On success the descriptor owns the handle and only _close releases it. On failure the handle
  // is still ours and is closed directly.
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), O_RDONLY);
  if (fd < 0) {
    ::CloseHandle(handle);
    errno = EMFILE;
  }
  return fd;
}

// The long path of the folder open as `fd`.
std::wstring PathOf(int fd) {
  // Starts with MAX_PATH (260) characters. A too-small buffer makes the call return the size
  // needed including the terminator, so the loop grows the buffer and retries. A return smaller
  // than the buffer is the length without the terminator.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got = ::GetFinalPathNameByHandleW(
        HandleOf(fd), path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    // A return of 0 means the path could not be recovered; callers treat the empty result as
    // unlistable.
    if (got == 0) return {};
    if (got < path.size()) {
      path.resize(got);
      return path;
    }
    path.resize(got + 1);
  }
}

// Adds one entry of a listing: links to files count as the files they lead
// to, links to folders, dangling links and anything else are left out.
void AddEntry(const std::wstring& folder, const WIN32_FIND_DATAW& found,
              std::vector<FolderEntry>& entries) {
  const std::wstring_view name = found.cFileName;
  if (name == L"." || name == L"..") return;
  const DWORD attributes = found.dwFileAttributes;
  // A link to a folder is dropped without being opened. A link to a file is opened through to its
  // target, which must exist and must not be a folder.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return;
    BY_HANDLE_FILE_INFORMATION info{};
    const win32::Handle target = win32::OpenForQuery(folder + L'\\' + std::wstring(name));
    if (!target.Valid() || !::GetFileInformationByHandle(target.Get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return;
    }
  }
  // Names are converted from UTF-16 to UTF-8, and the folder flag comes from the search data.
  entries.push_back({win32::Utf8(name), (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
}

std::vector<FolderEntry> ListHandle(int handle) {
  std::vector<FolderEntry> entries;
  if (handle < 0) return entries;
  // The listing uses the path the handle currently has, not the string the folder was opened with.
  const std::wstring folder = PathOf(handle);
  if (folder.empty()) return entries;
  WIN32_FIND_DATAW found{};
  const HANDLE search =
      ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
  // A failed search yields no entries, like an unreadable folder on POSIX.
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    AddEntry(folder, found, entries);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return entries;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder) {
  return OpenedFolder(folder).List();
}

void SortListing(std::vector<FolderEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    if (a.IsFolder != b.IsFolder) return a.IsFolder;
    const std::size_t n = std::min(a.Name.size(), b.Name.size());
    for (std::size_t i = 0; i < n; ++i) {
      unsigned char x = static_cast<unsigned char>(a.Name[i]);
      unsigned char y = static_cast<unsigned char>(b.Name[i]);
      if (x >= 'A' && x <= 'Z') x += 32;
      if (y >= 'A' && y <= 'Z') y += 32;
      if (x != y) return x < y;
    }
    if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size();
    return a.Name < b.Name;
  });
}

OpenedFolder::OpenedFolder(const std::string& path)
    : handle_(OpenFolder(win32::LongPath(path), true)), error_(handle_ < 0 ? errno : 0) {}

OpenedFolder::~OpenedFolder() {
  if (handle_ >= 0) ::_close(handle_);
}

OpenedFolder::OpenedFolder(OpenedFolder&& other) noexcept
    : handle_(other.handle_), error_(other.error_) {
  // The moved-from object gives up the descriptor so it is not closed twice.
  other.handle_ = -1;
}

OpenedFolder OpenedFolder::Subfolder(const std::string& name) const {
  if (handle_ < 0) return OpenedFolder(-1, error_);
  // The child is opened under the parent's final path, so a parent moved since it was opened is
  // still the one searched.
  const std::wstring parent = PathOf(handle_);
  // ENOENT stands in when the parent's path cannot be recovered from its handle.
  if (parent.empty()) return OpenedFolder(-1, ENOENT);
  // With followLinks false, a junction or symbolic link in the subfolder's place fails with ELOOP
  // instead of being entered.
  const int handle = OpenFolder(parent + L'\\' + win32::Wide(name), false);
  return OpenedFolder(handle, handle < 0 ? errno : 0);
}

std::vector<FolderEntry> OpenedFolder::List() const { return ListHandle(handle_); }

}  // namespace veltrix
