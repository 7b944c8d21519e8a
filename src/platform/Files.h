#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

// Opens `path` as open(2) does with `flags`, also when the path is longer
// than the system's path limit: such a path is opened piece by piece, each
// piece relative to the folder the one before reached, which resolves it as
// the system resolves a whole path (links followed alike). A name longer
// than the system allows still fails (ENAMETOOLONG). The descriptor, or -1
// with errno telling why.
int OpenPath(const std::string& path, int flags);

// The paths below reach files past the path limit in the same way.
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
// old or its new bytes whenever the writer stops (a kill or a power loss). An existing file keeps
// its permission bits, and, when we run as root, its owner and group. The temporary name is short
// (".vtx-" and six letters or digits), so it fits wherever the file's own name fits, and locked
// while it is written, so RemoveStaleTemporaries can tell it from one a killed run left behind. On
// failure the old file stays as it was, the temporary is removed, and the
// system's error is returned (an empty error_code on success).
std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes);
// ReplaceFileAtomically, true on success.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Atomic replacements of many files that share their disk syncs. Add writes
// a file's new bytes to a temporary beside it, as ReplaceFileAtomically does
// (permission bits, owner and group, the short locked name), and leaves the
// file as it is; Commit starts the write-back of every waiting temporary,
// waits until each is on the disk and only then renames it over its file.
// So whenever the writer stops, each file holds its old or its new bytes,
// never an empty or partial file, while one journal commit covers many files.
// Each waiting file keeps two descriptors open. Destroying the batch commits
// it (failures then go unreported).
class ReplacementBatch {
 public:
  struct Failure {
    std::size_t Index = 0;  // which Add since the last Commit, from 0
    std::error_code Error;  // the system's reason
  };

  ReplacementBatch() = default;
  ~ReplacementBatch();
  ReplacementBatch(const ReplacementBatch&) = delete;
  ReplacementBatch& operator=(const ReplacementBatch&) = delete;

  // Stages the replacement of `name` in the folder open as `folderFd`, a
  // descriptor the batch takes over and closes. On failure nothing waits, no
  // temporary is left and the system's reason is returned.
  std::error_code Add(int folderFd, std::string name, std::string_view bytes);
  // The same for `path`, whose folder is opened here.
  std::error_code Add(const std::string& path, std::string_view bytes);

  std::size_t Files() const { return waiting_.size(); }
  std::size_t Bytes() const { return bytes_; }

  // True when a waiting replacement is for the file now at `device` and
  // `inode`, whose new bytes are therefore not in place yet.
  bool Replaces(std::uint64_t device, std::uint64_t inode) const;

  // Puts every waiting file in place, in the order added (a file added twice
  // ends with its later bytes). Returns those that failed: their old files
  // stay as they were and their temporaries are removed. Empty afterwards.
  std::vector<Failure> Commit();

 private:
  struct Waiting {
    int FolderFd = -1;
    int Fd = -1;
    std::string Temporary;  // names in the folder
    std::string Name;
    bool Existed = false;                 // a file was there to replace:
    std::uint64_t Device = 0, Inode = 0;  // this one
  };

  std::vector<Waiting> waiting_;
  std::size_t bytes_ = 0;
};

// True for the name of a temporary file ReplaceFileAtomically makes (".vtx-"
// and six letters or digits), or one of the longer form earlier versions
// made ("<name>.vtx-tmp-" and six letters or digits).
bool IsTemporaryFileName(std::string_view name);

// Removes the temporary files that writers of ours left in `folder` when they
// were killed: regular files with a temporary name that no running writer
// holds (a ReplacementBatch holds its waiting ones). Links and other people's
// files are never touched. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace veltrix
