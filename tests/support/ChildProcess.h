#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

// Running part of a test in a forked child: for limits that must not bind
// the test binary itself, and for permission checks, which bind root only
// after it has dropped its privileges.
namespace veltrix::testing {

// The user and group a privileged test drops to (nobody and nogroup).
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// Runs `body` in a forked child. EXPECT and ASSERT work inside it: their
// messages appear as usual, and the child's failures fail the test here.
inline void RunInChild(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
}

// Gives the folder `owned` and everything in it to the unprivileged user, when
// the tests run as root (else nothing changes), for RunUnprivileged to use.
inline void HandToUnprivilegedUser(const std::filesystem::path& owned) {
  if (::geteuid() != 0) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(owned)) {
    ASSERT_EQ(::lchown(entry.path().c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0);
  }
  ASSERT_EQ(::lchown(owned.c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0);
}

// RunInChild as the unprivileged user when the tests run as root, so that
// permission bits bind (hand it its folders first); without root the child
// keeps the test's user.
inline void RunUnprivileged(const std::function<void()>& body) {
  RunInChild([&] {
    if (::geteuid() == 0) {
      ASSERT_EQ(::setgroups(0, nullptr), 0);
      ASSERT_EQ(::setgid(kUnprivilegedGroup), 0);
      ASSERT_EQ(::setuid(kUnprivilegedUser), 0);
    }
    body();
  });
}

}  // namespace veltrix::testing
