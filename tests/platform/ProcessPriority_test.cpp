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

// Idle reads back as idle; normal processes read as normal; raising is
// attempted without harm; the stored values 0/1/2 map to the classes.
TEST(ProcessPriority, SetAndReadBack) {
  if (::getpriority(PRIO_PROCESS, 0) != 0) GTEST_SKIP() << "tests run niced";
  EXPECT_EQ(CurrentPriorityClass(), PriorityClass::Normal);

  EXPECT_EQ(InChild([] {
              if (!SetPriorityClass(PriorityClass::Normal)) return 1;
              const bool raised = SetPriorityClass(PriorityClass::High);
              if (raised != (CurrentPriorityClass() == PriorityClass::High)) return 2;
              if (raised && ::getpriority(PRIO_PROCESS, 0) != -10) return 3;
              ApplyStoredPriority(1);  // back to normal (when permitted)
              if (!SetPriorityClass(PriorityClass::Idle)) return 4;
              if (::getpriority(PRIO_PROCESS, 0) != 19) return 5;
              if (CurrentPriorityClass() != PriorityClass::Idle) return 6;
              return 0;
            }),
            0);

  EXPECT_EQ(InChild([] {
              ApplyStoredPriority(0);
              if (CurrentPriorityClass() != PriorityClass::Idle) return 1;
              ApplyStoredPriority(7);  // anything but 0 and 2 asks for normal
              const bool root = ::geteuid() == 0;
              if (root && CurrentPriorityClass() != PriorityClass::Normal) return 2;
              return 0;
            }),
            0);
}

}  // namespace
}  // namespace veltrix
