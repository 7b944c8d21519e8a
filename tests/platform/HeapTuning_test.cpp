#include "platform/HeapTuning.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace veltrix {
namespace {

bool HugePagesOnRequest() {
  std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text((std::istreambuf_iterator<char>(mode)), std::istreambuf_iterator<char>());
  return text.find("[madvise]") != std::string::npos;
}

// Whether the mapping holding `address` carries the huge page advice ("hg").
bool AdvisedForHugePages(std::uintptr_t address) {
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> from >> dash >> to && dash == '-') {
      inside = address >= from && address < to;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line.find(" hg") != std::string::npos;
    }
  }
  return false;
}

// The tuning changes the allocator of the whole process, so it runs in a
// child: blocks of every size are still served and freed, and where huge
// pages are given on request, a large block lands in advised heap (its end:
// the first block may begin in the heap's older part).
TEST(HeapTuningTest, HeapStaysUsableAndLargeBlocksGetHugePageAdvice) {
#if defined(VELTRIX_SANITIZED)
  GTEST_SKIP() << "a sanitizer's allocator replaces the one tuned here";
#endif
  const bool expectAdvice = HugePagesOnRequest();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PrepareHeapForOneRun();
    int failures = 0;
    for (std::size_t size : {16u, 4096u, 1u << 20, 8u << 20, 40u << 20}) {
      auto* block = static_cast<char*>(std::malloc(size));
      if (block == nullptr)
        ++failures;
      else
        block[size - 1] = 1;
      if (size == (8u << 20) && expectAdvice &&
          !AdvisedForHugePages(reinterpret_cast<std::uintptr_t>(block + size - 1))) {
        failures += 10;
      }
      std::free(block);
    }
    _exit(failures);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1-5: a block was refused; 10 and up: no advice";
}

}  // namespace
}  // namespace veltrix
