#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/ShellIntegration.h"
#include "platform/UserFolders.h"

namespace veltrix {
namespace {

constexpr const char* EntryName = "veltrix-open-folder.desktop";

// The user's data folder: $XDG_DATA_HOME when absolute, else
// ~/.local/share/; empty without a home folder.
std::string UserDataHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return WithTrailingSeparator(data);
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return home + ".local/share/";
}

// Creates `folder` and the folders above it that are missing.
bool MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return DirectoryExists(folder);
}

// An Exec argument in double quotes, escaped for the quoting rule and then
// for the string rule of desktop entries.
std::string QuotedExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    switch (c) {
      case '"':
      case '`':
      case '$':
        quoted += "\\\\";  // the quoting rule's backslash, doubled by the string rule
        quoted += c;
        break;
      case '\\':
        quoted += "\\\\\\\\";
        break;
      case '%':
        quoted += "%%";
        break;
      // A value is one line: line ends and tabs take the string rule's
      // escapes, so the path reaches the program as it is.
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

std::string DesktopEntryPath(const std::string& dataHome) {
  return dataHome + "applications/" + EntryName;
}

std::string DesktopEntryText(const std::string& programPath) {
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=") +
         OpenInVeltrix +
         "\n"
         "Exec=" +
         QuotedExecArgument(programPath) +
         " %f\n"
         "MimeType=inode/directory;\n"
         "NoDisplay=true\n"
         "Terminal=false\n";
}

bool DesktopEntryIntegration::Exists() const {
  if (dataHome_.empty()) return false;
  struct stat info {};
  return ::lstat(DesktopEntryPath(dataHome_).c_str(), &info) == 0;
}

void DesktopEntryIntegration::Register(const std::string& programPath) {
  if (dataHome_.empty() || Exists()) return;
  if (!MakeFolders(dataHome_ + "applications/")) return;
  WriteFileAtomically(DesktopEntryPath(dataHome_), DesktopEntryText(programPath));
}

void DesktopEntryIntegration::Unregister() {
  if (dataHome_.empty()) return;
  // A link in its place goes as a link; its target is never touched.
  ::unlink(DesktopEntryPath(dataHome_).c_str());
}

ShellIntegration& PlatformShellIntegration() {
  static DesktopEntryIntegration integration(UserDataHome());
  return integration;
}

}  // namespace veltrix
