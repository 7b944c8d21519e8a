#include "platform/ProcessPriority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "app/SettingsStore.h"

namespace veltrix {
namespace {

// Runs `body` in a child process, so priority changes (which an
// unprivileged process cannot undo) stay out of the test binary. The child's
// exit code is 0 when every check held, else the number of the failed one.
int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// The class that stands for a nice value, as the scheduler's range splits.
PriorityClass ClassOfNice(int nice) {
  if (nice >= 19) return PriorityClass::Idle;
  if (nice < 0) return PriorityClass::High;
  return PriorityClass::Normal;
}

// From whatever niceness the tests run at (plain, under `nice`, or raised):
// the class reads back as the nice value says; each change reports whether
// it took, and the class then read back agrees; going idle always works;
// the stored values 0/1/2 map to the classes.
TEST(ProcessPriority, SetAndReadBack) {
  const int start = ::getpriority(PRIO_PROCESS, 0);
  EXPECT_EQ(CurrentPriorityClass(), ClassOfNice(start));

  EXPECT_EQ(InChild([start] {
              const bool normal = SetPriorityClass(PriorityClass::Normal);
              const int afterNormal = ::getpriority(PRIO_PROCESS, 0);
              if (normal != (CurrentPriorityClass() == PriorityClass::Normal)) return 1;
              // Raising the nice value needs no privilege: from below 0 it works.
              if (start <= 0 && (!normal || afterNormal != 0)) return 2;
              if (!normal && afterNormal != start) return 3;  // a refusal changes nothing
              const bool raised = SetPriorityClass(PriorityClass::High);
              const int afterHigh = ::getpriority(PRIO_PROCESS, 0);
              if (raised != (CurrentPriorityClass() == PriorityClass::High)) return 4;
              if (raised && (afterHigh < -10 || afterHigh >= 0)) return 5;
              if (!raised && afterHigh != afterNormal) return 6;
              if (!SetPriorityClass(PriorityClass::Idle)) return 7;
              if (::getpriority(PRIO_PROCESS, 0) != 19) return 8;
              if (CurrentPriorityClass() != PriorityClass::Idle) return 9;
              return 0;
            }),
            0);

  EXPECT_EQ(InChild([] {
              ApplyStoredPriority(0);
              if (CurrentPriorityClass() != PriorityClass::Idle) return 1;
              // Anything but 0 and 2 asks for normal: it holds exactly when
              // the system lets the process leave idle.
              const bool permitted = ::setpriority(PRIO_PROCESS, 0, 0) == 0;
              if (permitted) ::setpriority(PRIO_PROCESS, 0, 19);
              ApplyStoredPriority(7);
              if ((CurrentPriorityClass() == PriorityClass::Normal) != permitted) return 2;
              return 0;
            }),
            0);
}

}  // namespace
}  // namespace veltrix
