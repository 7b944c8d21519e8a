#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace veltrix::testing {

// A fresh folder under the system's temporary folder, removed with all its
// contents (permissions restored first) when the test ends. Path() ends in
// the separator.
class SettingsTestFolder {
 public:
  SettingsTestFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "veltrix-settings-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
  }
  ~SettingsTestFolder() {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      ::chmod(it->path().c_str(), 0700);
    }
    ::chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, error);
  }
  SettingsTestFolder(const SettingsTestFolder&) = delete;
  SettingsTestFolder& operator=(const SettingsTestFolder&) = delete;

  const std::string& Path() const { return path_; }

  // Creates the folder `relative` (and its parents); returns its path with
  // a trailing separator.
  std::string MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(path_ + relative);
    return path_ + relative + "/";
  }

  // Writes `bytes` to `relative`; returns the full path.
  std::string Write(const std::string& relative, std::string_view bytes) const {
    const std::string path = path_ + relative;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
  }

  std::string Read(const std::string& relative) const {
    std::ifstream in(path_ + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

// True when the tests run as root, which ignores permission bits.
inline bool RunningAsRoot() { return ::geteuid() == 0; }

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      hadOld_ = true;
      old_ = old;
    }
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (hadOld_) {
      ::setenv(name_, old_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool hadOld_ = false;
  std::string old_;
};

}  // namespace veltrix::testing
