#pragma once

#include <string>
#include <vector>

#include "platform/ShellIntegration.h"

namespace veltrix::testing {

// The folder-menu entry kept in memory: what was asked, in order.
class FakeShellIntegration final : public ShellIntegration {
 public:
  bool exists = false;
  std::vector<std::string> calls;

  bool Exists() const override { return exists; }
  void Register(const std::string& programPath) override {
    calls.push_back("register " + programPath);
    exists = true;
  }
  void Unregister() override {
    calls.push_back("unregister");
    exists = false;
  }
};

}  // namespace veltrix::testing
