/*
 * Holds no folder handle. FolderOf only records whether the folder part exists as a folder (fd_ 0)
 * or not (fd_ -1, with openError_ as an errno value), and caches this per folder part. Each file
 * is then queried or opened by its full long path. FileSize follows a reparse point by opening
 * what it leads to, so a link to a file reports that file's size.
 */
#include <fcntl.h>
#include <windows.h>

#include <cerrno>

#include "platform/Files.h"
#include "platform/FolderCursor.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {

// Files are reached by their long paths here; fd_ only tells whether the
// folder last asked about could be found (0) or not (-1, openError_ why).
FolderCursor::FolderCursor(std::string root) : root_(std::move(root)) {}

FolderCursor::~FolderCursor() = default;

int FolderCursor::FolderOf(std::string_view relativePath, std::string& name) {
  const std::size_t slash = relativePath.rfind('\\');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : relativePath.substr(0, slash + 1);
  name.assign(slash == std::string_view::npos ? relativePath : relativePath.substr(slash + 1));
  if (!opened_ || folder != openFolder_) {
    const std::wstring path = win32::LongPath(NativePath(root_, folder));
    // The attribute query runs once per change of folder part, so a run of files in one missing
    // folder costs a single query.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      fd_ = -1;
      openError_ = win32::ErrnoFromWin32(::GetLastError());
    } else {
      // An existing non-folder gets ENOTDIR, which FileSize treats as not there rather than as an
      // error.
      fd_ = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : -1;
      openError_ = fd_ < 0 ? ENOTDIR : 0;
    }
    openFolder_.assign(folder);
    opened_ = true;
  }
  return fd_;
}

std::int64_t FolderCursor::FileSize(std::string_view relativePath, std::error_code& error) {
  error.clear();
  std::string name;
  int failure = openError_;
  if (FolderOf(relativePath, name) >= 0 && !name.empty()) {
    const std::wstring path = win32::LongPath(NativePath(root_, relativePath));
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // When win32::HasTooLongName flags the path, ENAMETOOLONG is reported as an error instead of
    // as a missing file.
    if (win32::HasTooLongName(path)) {
      failure = ENAMETOOLONG;
    } else if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
      DWORD attributes = data.dwFileAttributes;
      // The size is joined from two 32-bit halves; high 1 and low 0 give 4294967296 bytes.
      std::uint64_t size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
      // The attribute data describes the link itself. A link whose target cannot be opened or
      // queried yields -1 with no error set.
      if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {  // a link: what it leads to counts
        BY_HANDLE_FILE_INFORMATION info{};
        const win32::Handle file = win32::OpenForQuery(path);
        if (!file.Valid() || !::GetFileInformationByHandle(file.Get(), &info)) return -1;
        attributes = info.dwFileAttributes;
        size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
      }
      // Anything that is not a folder is counted as a file and its size is returned.
      return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? -1 : static_cast<std::int64_t>(size);
    } else {
      failure = win32::ErrnoFromWin32(::GetLastError());
    }
  } else {
    // openError_ is read again here because FolderOf may have just replaced it.
    failure = openError_;
  }
  // A missing file or folder is simply not there; anything else kept the
  // system from looking.
  if (failure != 0 && failure != ENOENT && failure != ENOTDIR) {
    error.assign(failure, std::generic_category());
  }
  return -1;
}

std::optional<std::string_view> FolderCursor::ReadFile(std::string_view relativePath) {
  std::string name;
  if (FolderOf(relativePath, name) < 0 || name.empty()) return std::nullopt;
  // The file is opened by its full path under root_; the folder check above only screens out a
  // missing folder first.
  const int fd = OpenPath(NativePath(root_, relativePath), O_RDONLY);
  if (fd < 0) return std::nullopt;
  const std::optional<std::size_t> size = ReadOpenFileInto(fd, readStorage_);
  if (!size) return std::nullopt;
  return std::string_view(readStorage_.data(), *size);
}

}  // namespace veltrix
