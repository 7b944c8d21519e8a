/*
 * Tests set the *Fails flags before a call and read the recorded vectors and typeNameCalls
 * afterwards.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ShellServices.h"

namespace veltrix::testing {

// Shell services for tests: names types by extension, renames on the real
// disk, "trashes" by removing, records every call, and fails on request.
class FakeShellServices : public ShellServices {
 public:
  std::vector<std::string> opened;
  std::vector<std::string> trashed;
  std::vector<std::pair<std::string, std::string>> renamed;
  int typeNameCalls = 0;
  bool openFails = false;
  bool renameFails = false;
  bool trashFails = false;

  bool OpenWithDefaultProgram(const std::string& path) override {
    opened.push_back(path);
    // The path is recorded even when openFails makes the call fail.
    return !openFails;
  }
  bool RenameFile(const std::string& from, const std::string& to) override {
    // Renaming onto an existing file fails without recording anything or touching the disk;
    // otherwise the pair is recorded before the real rename, so a failing std::rename still shows
    // up in `renamed`.
    if (renameFails || std::filesystem::exists(to)) return false;
    renamed.emplace_back(from, to);
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
  bool MoveToTrash(const std::string& path) override {
    // Unlike opening, a requested failure returns before the path is recorded.
    if (trashFails) return false;
    trashed.push_back(path);
    return std::remove(path.c_str()) == 0;
  }
  std::string TypeName(const std::string& path) override {
    ++typeNameCalls;
    const auto extension = std::filesystem::path(path).extension().string();
    // "/a/b.htm" gives "htm file"; a name without an extension gives "File".
    return extension.empty() ? "File" : extension.substr(1) + " file";
  }
  std::string IconName(const std::string&) override { return "text-x-generic"; }
};

}  // namespace veltrix::testing
