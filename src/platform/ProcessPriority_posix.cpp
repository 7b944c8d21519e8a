#include <dirent.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/ProcessPriority.h"

namespace veltrix {
namespace {

// Nice values standing for the classes: idle is the lowest priority the
// scheduler offers, high as much above normal as is usually permitted.
constexpr int kIdleNice = 19;
constexpr int kNormalNice = 0;
constexpr int kHighNice = -10;

int CurrentNice() {
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, 0);
  return errno == 0 ? nice : kNormalNice;
}

// Linux keeps the nice value per thread: the calling thread first, then the
// other threads of the process, so helper threads follow.
bool SetNice(int nice) {
  if (::setpriority(PRIO_PROCESS, 0, nice) != 0) return false;
  const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
  if (DIR* tasks = ::opendir("/proc/self/task")) {
    while (const dirent* entry = ::readdir(tasks)) {
      char* end = nullptr;
      const long tid = std::strtol(entry->d_name, &end, 10);
      if (end == entry->d_name || *end != '\0' || tid == self) continue;
      ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
    }
    ::closedir(tasks);
  }
  return true;
}

}  // namespace

PriorityClass CurrentPriorityClass() {
  const int nice = CurrentNice();
  if (nice >= kIdleNice) return PriorityClass::Idle;
  if (nice < kNormalNice) return PriorityClass::High;
  return PriorityClass::Normal;
}

bool SetPriorityClass(PriorityClass priorityClass) {
  switch (priorityClass) {
    case PriorityClass::Idle:
      SetNice(kIdleNice);
      break;
    case PriorityClass::Normal:
      SetNice(kNormalNice);
      break;
    case PriorityClass::High: {
      // As high as permitted, never lower than where the process stands.
      const int current = CurrentNice();
      for (int nice = kHighNice; nice < current && nice < kNormalNice; ++nice) {
        if (SetNice(nice)) break;
      }
      break;
    }
  }
  return CurrentPriorityClass() == priorityClass;
}

}  // namespace veltrix
