/*
 * Carries out DiskSyncCalls with the real system calls and keeps the pointer that picks which
 * DiskSyncCalls object is in force.
 */
#include "platform/DiskSync_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace veltrix {
namespace {

DiskSyncCalls systemCalls;
// Starts at the system's calls; each ScopedDiskSyncCalls saves it and puts it back, so nested
// scopes unwind in reverse order.
DiskSyncCalls* current = &systemCalls;

int SyncRange([[maybe_unused]] int fd, [[maybe_unused]] unsigned flags) {
#ifdef SYNC_FILE_RANGE_WRITE
  // Offset 0 and length 0 cover the whole file, start to end.
  return ::sync_file_range(fd, 0, 0, flags);
#else
  // Without sync_file_range both write-back calls fail with ENOSYS, which WriteBackUnsupported
  // accepts.
  errno = ENOSYS;
  return -1;
#endif
}

}  // namespace

#ifdef SYNC_FILE_RANGE_WRITE
int DiskSyncCalls::StartWriteBack(int fd) { return SyncRange(fd, SYNC_FILE_RANGE_WRITE); }
int DiskSyncCalls::WaitWriteBack(int fd) {
  return SyncRange(
      fd, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
}
#else
int DiskSyncCalls::StartWriteBack(int fd) { return SyncRange(fd, 0); }
int DiskSyncCalls::WaitWriteBack(int fd) { return SyncRange(fd, 0); }
#endif

int DiskSyncCalls::Flush(int fd) { return ::fsync(fd); }

int DiskSyncCalls::Rename(int folderFd, const char* from, const char* to) {
  return ::renameat(folderFd, from, folderFd, to);
}

DiskSyncCalls& CurrentDiskSyncCalls() { return *current; }

ScopedDiskSyncCalls::ScopedDiskSyncCalls(DiskSyncCalls& calls) : previous_(current) {
  current = &calls;
}

ScopedDiskSyncCalls::~ScopedDiskSyncCalls() { current = previous_; }

bool WriteBackUnsupported(int error) {
  return error == ENOSYS || error == EINVAL || error == EOPNOTSUPP || error == ENOTSUP ||
         error == ESPIPE;
}

}  // namespace veltrix
