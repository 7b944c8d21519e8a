#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "platform/HeapTuning.h"

#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 33)  // mallinfo2
#define VELTRIX_TUNES_GLIBC_HEAP 1
#include <malloc.h>
#endif
#endif

namespace veltrix {

void PrepareHeapForOneRun() {
#if defined(VELTRIX_TUNES_GLIBC_HEAP)
  constexpr int kLargestHeapBlock = 32 << 20;  // the allocator's ceiling
  constexpr int kHeapStep = 64 << 20;
  // Large blocks come from the heap too, and the heap is never trimmed: the
  // run's memory is reused, not given back and faulted in again.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, kHeapStep);

  // Take a block larger than any room the heap may have left and give it
  // back: the room it had is where the run's first blocks will go, so the
  // advice below covers it. Only address space is taken; pages count once
  // they are written. The probe must really be allocated (volatile), or the
  // compiler drops the pair.
  void* volatile probe = std::malloc(kLargestHeapBlock - (1 << 20));
  const auto block = reinterpret_cast<std::uintptr_t>(probe);
  std::free(probe);
  const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t heapStart = heapEnd - mallinfo2().arena;
#if defined(MADV_HUGEPAGE)
  const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t start = (block + pageSize - 1) & ~(pageSize - 1);
  if (block >= heapStart && start < heapEnd) {  // served from the heap, not mapped apart
    // Advice only: where huge pages are off or unavailable, nothing changes.
    madvise(reinterpret_cast<void*>(start), heapEnd - start, MADV_HUGEPAGE);
  }
#endif
#endif
}

}  // namespace veltrix
