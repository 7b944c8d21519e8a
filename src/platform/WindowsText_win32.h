#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

// What the Windows files of the platform layer share: paths are UTF-8
// inside the program and wide at the system's door, long ones reached
// through the "\\?\" prefix, and the system's errors told as errno values
// so callers see the same reasons on every system.
namespace veltrix::win32 {

// UTF-8 to UTF-16 and back; invalid UTF-8 becomes U+FFFD, unpaired
// surrogates from the system the same.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// `path` made absolute (against the current folder), with forward slashes
// turned into backslashes, "." and ".." resolved and the "\\?\" prefix
// ("\\?\UNC\" for a network share), so the system takes it at any length.
// A path that already carries the prefix is kept as it is.
std::wstring LongPath(const std::string& path);

// The prefix taken off again, for the shell functions that refuse it.
std::wstring ShellPath(const std::string& path);

// LongPath of `folder` joined with `name`.
std::wstring LongPathIn(const std::string& folder, std::string_view name);

// True when a name in `path` is longer than file systems take (255 UTF-16
// units). The system's answer to such a name varies (invalid name, or under
// Wine no such file), so callers tell it apart first: a name too long.
bool HasTooLongName(std::wstring_view path);

// The errno value that tells the same reason as the system error `code`.
int ErrnoFromWin32(DWORD code);
// The reason of the last failed call, as an errno-based error_code.
std::error_code LastError();
// Sets errno from the last failed call and returns false (for the functions
// that report through errno).
bool FailWithErrno();

// An owned system handle, closed on destruction.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(Handle&& other) noexcept : handle_(other.Release()) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = other.Release();
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }
  HANDLE Release() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }
  void Close() {
    if (Valid()) ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Opens an existing file or folder for reading its attributes (any sharing
// allowed); links followed unless `followLinks` is false.
Handle OpenForQuery(const std::wstring& path, bool followLinks = true);

}  // namespace veltrix::win32
