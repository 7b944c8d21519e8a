#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct stat;

// Files and folders as the core needs them. Paths are native byte strings.
namespace veltrix {

// The native separator ("/" here, "\\" on Windows).
char NativeSeparator();
// True for every character the system takes as a folder separator: the
// native one, and on Windows "/" as well.
bool IsNativeSeparator(char c);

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

// ReadOpenFileInto for a descriptor the caller already knows to be a regular
// file of about `size` bytes (from its own fstat): the same read, without
// asking the system again. Closes it too.
std::optional<std::size_t> ReadRegularFileInto(int fd, std::uint64_t size, std::string& storage);

// Whether replacements wait for the disk. Durable: a file reported replaced
// keeps its new bytes through a power loss or a system crash. Unsynced: the
// syncs are left out (for pipelines that would regenerate anyway); a kill of
// the program still leaves old or new bytes, a system crash may not.
enum class Durability { Durable, Unsynced };

// Writes `bytes` to `path` through a temporary file in the same folder, synced
// to the disk before a rename puts it in place, and the folder synced after
// it, so the file holds either its old or its new bytes whenever the writer
// stops (a kill or a power loss) and its new bytes once this returned. An
// existing file keeps its permission bits, and, when we run as root, its owner
// and group. The temporary name is short (".vtx-" and six letters or digits),
// so it fits wherever the file's own name fits, and locked while it is
// written, so RemoveStaleTemporaries can tell it from one a killed run left
// behind. On failure the old file stays as it was, the temporary is removed,
// and the system's error is returned (an empty error_code on success).
std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      Durability durability = Durability::Durable);
// ReplaceFileAtomically, true on success.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Atomic replacements of many files that share their disk syncs. Add writes
// a file's new bytes to a temporary beside it, as ReplaceFileAtomically does
// (permission bits, owner and group, the short locked name), and leaves the
// file as it is; Commit renames every waiting temporary over its file. So
// whenever the writer stops, each file holds its old or its new bytes, never
// an empty or partial file.
//
// Durable batches reach the disk in the fewest flushes that keep that
// promise: Add starts the write-back of each temporary; Commit waits until
// every temporary's data is written, then flushes one of them fully, whose
// journal commit covers the others' allocations and whose cache flush covers
// their data, and only then renames them. Where the system cannot start or
// wait for a file's write-back, that file is flushed on its own. The renames
// themselves reach the disk when SyncFolders flushes each folder that got
// one; a run calls it before it reports success.
//
// Each waiting file keeps two descriptors open, and each folder that got a
// rename and waits for its flush one more (a bounded number: past it those
// folders are flushed early). Destroying the batch commits it and syncs its
// folders (failures then go unreported).
class ReplacementBatch {
 public:
  struct Failure {
    std::size_t Index = 0;  // which Add since the last Commit, from 0
    std::error_code Error;  // the system's reason
  };
  struct FolderFailure {
    std::string Folder;     // the folder's path as Add was given it
    std::error_code Error;  // the system's reason
  };

  explicit ReplacementBatch(Durability durability = Durability::Durable);
  ~ReplacementBatch();
  ReplacementBatch(const ReplacementBatch&) = delete;
  ReplacementBatch& operator=(const ReplacementBatch&) = delete;

  // Stages the replacement of `name` in the folder open as `folderFd` (at
  // `folderPath`, used to name it in failures), a descriptor the batch takes
  // over and closes. On failure nothing waits, no temporary is left and the
  // system's reason is returned.
  // `replaced`, when given, is what fstatat(folderFd, name) (links followed)
  // just told the caller about the file replaced: the batch takes it instead
  // of asking again.
  std::error_code Add(int folderFd, std::string folderPath, std::string name,
                      std::string_view bytes, const struct stat* replaced = nullptr);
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

  // Flushes every folder that got a rename since the last call, so the new
  // names are on the disk (nothing to do when Unsynced). Returns the folders
  // whose flush failed, also those flushed early since the last call.
  std::vector<FolderFailure> SyncFolders();

 private:
  struct Waiting {
    int FolderFd = -1;
    int Fd = -1;
    std::string Folder;     // the folder's path, for failures
    std::string Temporary;  // names in the folder
    std::string Name;
    bool Existed = false;                 // a file was there to replace:
    std::uint64_t Device = 0, Inode = 0;  // this one
    bool FlushAlone = false;              // its write-back cannot be waited for
  };
  struct RenamedFolder {
    std::uint64_t Device = 0, Inode = 0;
    int Fd = -1;  // open for reading, as a flush needs
    std::string Path;
  };

  void NoteRenameInto(const Waiting& waiting);
  // Waits for the data of every waiting file; marks in `failed` those whose
  // data cannot be vouched for, with the reason.
  void SyncWaiting(std::vector<std::error_code>& failed);

  Durability durability_;
  std::vector<Waiting> waiting_;
  std::size_t bytes_ = 0;
  std::vector<RenamedFolder> renamedFolders_;
  std::vector<FolderFailure> folderFailures_;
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
