#pragma once

#include <windows.h>

#include <string>

#include "platform/ShellIntegration.h"

namespace veltrix {

// "Open in Veltrix" on every folder of Explorer: the key
// "Folder\shell\veltrix.exe" (default value the caption) and its subkey
// "command" (default value `"<program>" "%1"`), both REG_SZ, below the
// user's classes key, which Explorer merges into HKEY_CLASSES_ROOT without
// asking for administrator rights.
class RegistryIntegration final : public ShellIntegration {
 public:
  // `classes` is the key that stands for the classes root (tests pass a
  // scratch key of their own).
  RegistryIntegration(HKEY root, std::wstring classes)
      : root_(root), classes_(std::move(classes)) {}
  bool Exists() const override;
  void Register(const std::string& programPath) override;
  void Unregister() override;

 private:
  HKEY root_;
  std::wstring classes_;
};

// The command value for `programPath`: the program (with ".exe" added when
// the path names it without) and the folder's placeholder, each in double
// quotes.
std::wstring FolderCommand(const std::string& programPath);

}  // namespace veltrix
