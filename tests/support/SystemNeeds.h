#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

// What a test needs of the system it runs on. A test that needs what the
// running system lacks skips, with the reason from one table
// (SystemNeeds.cpp); nowhere else decides. (Whole test files that cannot
// even be built without POSIX are listed in tests/PosixOnlyTests.cmake and
// reported as skipped there.)
namespace veltrix::testing {

enum class SystemNeed {
  // Symbolic links that a test may make without special rights.
  SymbolicLinks,
  // The system's answer to where a file past the path limit really lies
  // (its final path), which keeps deep pages inside the folder written.
  FinalPathsPastThePathLimit,
};

// Why the running system cannot give `need`, or nothing when it can.
std::optional<std::string> MissingNeed(SystemNeed need);

}  // namespace veltrix::testing

// Skips the current test, with the reason, when the system lacks `need`.
#define VELTRIX_SKIP_WITHOUT(need)                                               \
  if (const std::optional<std::string> veltrix_missing =                         \
          ::veltrix::testing::MissingNeed(::veltrix::testing::SystemNeed::need)) \
  GTEST_SKIP() << *veltrix_missing
