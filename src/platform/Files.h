#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files and folders as the core needs them. Paths are native byte strings.
namespace veltrix {

// The native separator ("/" here, "\\" on Windows).
char NativeSeparator();

// `folder` (ending in the native separator) joined with a project-relative
// path whose components are separated by backslashes. The one place where
// relative paths become native ones.
std::string NativePath(std::string_view folder, std::string_view relative);

// `path` with one trailing native separator.
std::string WithTrailingSeparator(std::string_view path);

bool FileExists(const std::string& path);       // a regular file (links followed)
bool DirectoryExists(const std::string& path);  // a folder (links followed)

// Reads the whole regular file into `bytes`; false when it cannot be read or
// is not a regular file (a pipe or device is never waited on).
bool ReadWholeFile(const std::string& path, std::string& bytes);

// ReadWholeFile for a descriptor opened for reading (non-blocking, so a pipe
// is never waited on); closes it.
bool ReadOpenFile(int fd, std::string& bytes);

// ReadOpenFile into the front of `storage`, which grows when the file needs
// more room but is never shrunk or cleared: reading many files through one
// storage neither allocates nor clears memory per file. The number of bytes
// read, or nothing when the file cannot be read.
std::optional<std::size_t> ReadOpenFileInto(int fd, std::string& storage);

// Writes `bytes` to `path` through a temporary file in the same folder and a
// rename, keeping an existing file's permission bits. On failure the old
// file stays as it was and false is returned.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace veltrix
