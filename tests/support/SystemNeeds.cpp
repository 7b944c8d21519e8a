/*
 * MissingNeed tells a test why the running system cannot meet a SystemNeed, by scanning kRules for
 * that need. A need with no rule, or whose check passes, yields nullopt.
 */
#include "support/SystemNeeds.h"

#include <filesystem>
#include <system_error>

#include "support/Environment.h"
#include "support/TempFolder.h"

namespace veltrix::testing {
namespace {

// Whether this process can make a symbolic link (Windows lets only
// administrators and developer mode make them; Wine makes none).
bool CanMakeSymbolicLinks() {
  // The probe runs once per process, making a real link in a temporary folder; the static caches
  // the answer.
  static const bool can = [] {
    const TempFolder folder;
    folder.Write("target.txt", "x");
    std::error_code error;
    std::filesystem::create_symlink(folder.path() / "target.txt", folder.path() / "link", error);
    // Both the creation and the check must succeed, so a call that reports success but leaves no
    // link still counts as unable.
    return !error && std::filesystem::is_symlink(folder.path() / "link", error);
  }();
  return can;
}

struct Rule {
  SystemNeed Need;
  bool (*Missing)();
  const char* Reason;
};

// Missing is a plain function pointer, so both capture-less lambdas and UnderWine fit.
constexpr Rule kRules[] = {
    {SystemNeed::SymbolicLinks, [] { return !CanMakeSymbolicLinks(); },
     "symbolic links cannot be made here (Windows makes them only for administrators or in "
     "developer mode; Wine not at all)"},
    {SystemNeed::FinalPathsPastThePathLimit, UnderWine,
     "Wine's GetFinalPathNameByHandleW fails with ERROR_MORE_DATA, whatever the buffer, for a "
     "path longer than MAX_PATH (Windows answers any length)"},
};

}  // namespace

std::optional<std::string> MissingNeed(SystemNeed need) {
  for (const Rule& rule : kRules) {
    // The first rule for the need that reports a lack wins, and its reason is returned with a
    // fixed prefix.
    if (rule.Need == need && rule.Missing())
      return std::string("needs what this system lacks: ") + rule.Reason;
  }
  return std::nullopt;
}

}  // namespace veltrix::testing
