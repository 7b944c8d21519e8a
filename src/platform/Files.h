#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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
// The same, telling why it failed: the system's error, or
// errc::not_supported for something other than a regular file.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::error_code& error);

// ReadWholeFile for a descriptor opened for reading (non-blocking, so a pipe
// is never waited on); closes it.
bool ReadOpenFile(int fd, std::string& bytes);

// ReadOpenFile into the front of `storage`, which grows when the file needs
// more room but is never shrunk or cleared: reading many files through one
// storage neither allocates nor clears memory per file. The number of bytes
// read, or nothing when the file cannot be read.
std::optional<std::size_t> ReadOpenFileInto(int fd, std::string& storage);

// Writes `bytes` to `path` through a temporary file in the same folder, synced
// to the disk before a rename puts it in place, so the file holds either its
// old or its new bytes whenever the writer stops. An existing file keeps its
// permission bits, and, when we run as root, its owner and group. The
// temporary name is short (".vtx-" and six letters or digits), so it fits
// wherever the file's own name fits, and locked while it is written, so
// RemoveStaleTemporaries can tell it from one a killed run left behind. On
// failure the old file stays as it was, the temporary is removed, and the
// system's error is returned (an empty error_code on success).
std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes);
// ReplaceFileAtomically, true on success.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// True for the name of a temporary file ReplaceFileAtomically makes (".vtx-"
// and six letters or digits), or one of the longer form earlier versions
// made ("<name>.vtx-tmp-" and six letters or digits).
bool IsTemporaryFileName(std::string_view name);

// Removes the temporary files that writers of ours left in `folder` when they
// were killed: regular files with a temporary name that no running writer
// holds. Links and other people's files are never touched. Returns how many
// were removed.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace veltrix
