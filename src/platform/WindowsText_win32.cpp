/*
 * Converts paths between the program's UTF-8 and the wide strings Windows takes, and reshapes
 * them. LongPath makes a path absolute and prefixed, ShellPath strips the prefix again, and
 * LongPathIn joins a name onto a prefixed folder. One table maps Win32 error codes to errno
 * values, and both LastError and FailWithErrno go through it. OpenForQuery opens handles that only
 * read attributes.
 */
#include "platform/WindowsText_win32.h"

#include <cerrno>
#include <vector>

namespace veltrix::win32 {

std::wstring Wide(std::string_view utf8) {
  // Empty input returns early, since the conversion call fails on a zero length; otherwise the
  // first call measures and the second fills a string of exactly that size.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int needed = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), needed);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int needed =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(needed), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), needed, nullptr, nullptr);
  return utf8;
}

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";

bool StartsWith(std::wstring_view text, std::wstring_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::wstring LongPath(const std::string& path) {
  std::wstring wide = Wide(path);
  if (StartsWith(wide, kLongPrefix)) return wide;
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  // An empty path is returned empty, with no prefix, instead of being resolved against the current
  // folder.
  if (wide.empty()) return wide;
  // GetFullPathNameW takes paths of any length when asked for room enough.
  std::vector<wchar_t> buffer(wide.size() + MAX_PATH + 1);
  for (;;) {
    const DWORD got =
        ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    // When the system cannot resolve the path, the unprefixed form with backslashes is returned.
    if (got == 0) return wide;
    // On success the call returns the length without the terminator, which is below the buffer
    // size. When the buffer is too small it returns the size needed including the terminator, so
    // the buffer grows to that and the call repeats.
    if (got < buffer.size()) {
      wide.assign(buffer.data(), got);
      break;
    }
    buffer.resize(got + 1);
  }
  // A share path "\\server\share\f" becomes "\\?\UNC\server\share\f"; a drive path "C:\f" becomes
  // "\\?\C:\f".
  if (StartsWith(wide, L"\\\\")) return std::wstring(kLongUncPrefix) + wide.substr(2);
  return std::wstring(kLongPrefix) + wide;
}

std::wstring ShellPath(const std::string& path) {
  std::wstring wide = LongPath(path);
  if (StartsWith(wide, kLongUncPrefix)) return L"\\\\" + wide.substr(kLongUncPrefix.size());
  if (StartsWith(wide, kLongPrefix)) return wide.substr(kLongPrefix.size());
  return wide;
}

std::wstring LongPathIn(const std::string& folder, std::string_view name) {
  std::wstring path = LongPath(folder);
  // The name is appended as given, with no slash conversion or resolving.
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return path + Wide(name);
}

bool HasTooLongName(std::wstring_view path) {
  constexpr std::size_t kLongestName = 255;
  std::size_t length = 0;
  for (const wchar_t c : path) {
    // The count restarts at each separator, so only a single component of 256 or more units trips
    // it, never a long path as a whole.
    length = (c == L'\\' || c == L'/') ? 0 : length + 1;
    if (length > kLongestName) return true;
  }
  return false;
}

int ErrnoFromWin32(DWORD code) {
  struct Pair {
    DWORD Win32;
    int Errno;
  };
  static constexpr Pair kTable[] = {
      {ERROR_FILE_NOT_FOUND, ENOENT},        {ERROR_PATH_NOT_FOUND, ENOENT},
      {ERROR_INVALID_DRIVE, ENOENT},         {ERROR_BAD_NETPATH, ENOENT},
      {ERROR_BAD_NET_NAME, ENOENT},          {ERROR_ACCESS_DENIED, EACCES},
      {ERROR_SHARING_VIOLATION, EACCES},     {ERROR_LOCK_VIOLATION, EACCES},
      {ERROR_PRIVILEGE_NOT_HELD, EPERM},     {ERROR_FILE_EXISTS, EEXIST},
      {ERROR_ALREADY_EXISTS, EEXIST},        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
      {ERROR_BUFFER_OVERFLOW, ENAMETOOLONG}, {ERROR_DIRECTORY, ENOTDIR},
      {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},      {ERROR_DISK_FULL, ENOSPC},
      {ERROR_HANDLE_DISK_FULL, ENOSPC},      {ERROR_WRITE_PROTECT, EROFS},
      {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},     {ERROR_OUTOFMEMORY, ENOMEM},
      {ERROR_INVALID_NAME, EINVAL},          {ERROR_INVALID_PARAMETER, EINVAL},
      {ERROR_NOT_SAME_DEVICE, EXDEV},        {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
      {ERROR_NOT_SUPPORTED, ENOTSUP},        {ERROR_CANT_RESOLVE_FILENAME, ELOOP},
  };
  for (const Pair& pair : kTable) {
    if (pair.Win32 == code) return pair.Errno;
  }
  // Codes not in the table come out as EIO.
  return EIO;
}

// generic_category lets callers compare the result with std::errc values.
std::error_code LastError() { return {ErrnoFromWin32(::GetLastError()), std::generic_category()}; }

bool FailWithErrno() {
  errno = ErrnoFromWin32(::GetLastError());
  return false;
}

Handle OpenForQuery(const std::wstring& path, bool followLinks) {
  // FILE_FLAG_BACKUP_SEMANTICS lets the same call open folders.
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  // Only attribute reading is asked for; on failure the Handle holds an invalid value and Valid()
  // is false.
  return Handle(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, flags, nullptr));
}

}  // namespace veltrix::win32
