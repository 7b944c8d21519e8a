#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "support/Environment.h"
#include "support/TempFolder.h"

namespace veltrix::testing {

// The shared temporary folder as the settings tests use it: Path() and
// MakeFolder() end in the separator, Write() returns the file's path.
class SettingsTestFolder : public TempFolder {
 public:
  const std::string& Path() const { return folder_; }

  // Creates the folder `relative` (and its parents); returns its path with
  // a trailing separator.
  std::string MakeFolder(const std::string& relative) const {
    TempFolder::MakeFolder(relative);
    return folder_ + Native(relative) + Separator();
  }

  // Writes `bytes` to `relative`; returns the full path.
  std::string Write(const std::string& relative, std::string_view bytes) const {
    return TempFolder::Write(relative, std::string(bytes)).string();
  }

 private:
  std::string folder_ = Folder();
};

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      hadOld_ = true;
      old_ = old;
    }
    SetEnvironment(name, value);
  }
  ~ScopedEnvironment() {
    if (hadOld_) {
      SetEnvironment(name_, old_);
    } else {
      UnsetEnvironment(name_);
    }
  }

 private:
  const char* name_;
  bool hadOld_ = false;
  std::string old_;
};

}  // namespace veltrix::testing
