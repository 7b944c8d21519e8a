#pragma once

// The few system calls by which replaced files reach the disk, behind one
// seam: the replacement code calls them only through DiskSyncCalls, so a test
// can record their order and make any of them fail.
namespace veltrix {

class DiskSyncCalls {
 public:
  virtual ~DiskSyncCalls() = default;

  // Starts the write-back of the file's dirty pages (sync_file_range with
  // SYNC_FILE_RANGE_WRITE over the whole file); 0, or -1 with errno.
  virtual int StartWriteBack(int fd);
  // Waits until every page of the file is on its way and written
  // (SYNC_FILE_RANGE_WAIT_BEFORE | WRITE | WAIT_AFTER). The file's metadata
  // and the disk's cache are left to a later full flush. 0, or -1 with errno;
  // ENOSYS where the system has no such call.
  virtual int WaitWriteBack(int fd);
  // fsync(2): the file's data and metadata on the disk, disk cache flushed.
  virtual int Flush(int fd);
  // renameat(2) within one folder.
  virtual int Rename(int folderFd, const char* from, const char* to);
};

// The calls in force: the system's, unless a ScopedDiskSyncCalls replaced them.
DiskSyncCalls& CurrentDiskSyncCalls();

// For tests: `calls` serve every replacement while this object lives.
class ScopedDiskSyncCalls {
 public:
  explicit ScopedDiskSyncCalls(DiskSyncCalls& calls);
  ~ScopedDiskSyncCalls();
  ScopedDiskSyncCalls(const ScopedDiskSyncCalls&) = delete;
  ScopedDiskSyncCalls& operator=(const ScopedDiskSyncCalls&) = delete;

 private:
  DiskSyncCalls* previous_;
};

// True for the errors by which sync_file_range says it cannot serve this file
// or system (then a full flush per file is the way to the disk).
bool WriteBackUnsupported(int error);

}  // namespace veltrix
