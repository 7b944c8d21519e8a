#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace veltrix::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      std::string name = "veltrix-test-";
      for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
      std::error_code error;
      if (std::filesystem::create_directory(base / name, error)) path_ = base / name;
    }
    std::error_code ignored;  // private to the user, as mkdtemp(3) makes it
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ignored);
  }
  // Gives the owner back full rights on everything inside (a test may have
  // locked some of it) without going through links, then removes it all.
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(path_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_symlink(ignored))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as a native path ending in the separator, as ProjectFolder holds it.
  std::string Folder() const { return path_.string() + Separator(); }
  // The native separator, as a string.
  static std::string Separator() {
    return std::string(1, static_cast<char>(std::filesystem::path::preferred_separator));
  }

  // Writes `bytes` to the relative path `relative` ("/"-separated), creating folders.
  std::filesystem::path Write(const std::string& relative, const std::string& bytes = "") const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::filesystem::path MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(path_ / relative);
    return path_ / relative;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // `path` ("/"-separated) with the native separator, as the system spells
  // the paths it hands over (dialogs, drops, the command line).
  static std::string Native(std::string path) {
    for (char& c : path) c = c == '/' ? Separator()[0] : c;
    return path;
  }

  // `relative` spelled as an entry path, with backslashes separating folders,
  // turned into the "/"-separated form Write and Read take.
  static std::string Slashed(std::string relative) {
    for (char& c : relative) c = c == '\\' ? '/' : c;
    return relative;
  }
  // Write and Read for a path spelled as an entry path ("docs\\page.htm").
  std::filesystem::path WriteEntry(const std::string& relative,
                                   const std::string& bytes = "") const {
    return Write(Slashed(relative), bytes);
  }
  std::string ReadEntry(const std::string& relative) const { return Read(Slashed(relative)); }

 private:
  std::filesystem::path path_;
};

}  // namespace veltrix::testing
