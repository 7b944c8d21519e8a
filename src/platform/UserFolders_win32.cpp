#include <windows.h>
// windows.h first: the shell headers build on it.
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "platform/Files.h"
#include "platform/UserFolders.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {
namespace {

// A folder the shell knows for the user, ending in the separator; empty
// when it has none.
std::string KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::string folder;
  if (::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK && path != nullptr) {
    folder = WithTrailingSeparator(win32::Utf8(path));
  }
  ::CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::string HomeFolder() { return KnownFolder(FOLDERID_Profile); }

// The shell names the documents folder itself; the configuration folder has
// no part in it here.
std::string DocumentsFolderIn(const std::string& home, const std::string&) {
  if (!home.empty() && DirectoryExists(home + "Documents")) return home + "Documents\\";
  return home;
}

std::string DocumentsFolder() {
  const std::string documents = KnownFolder(FOLDERID_Documents);
  if (!documents.empty() && DirectoryExists(documents)) return documents;
  return DocumentsFolderIn(HomeFolder(), {});
}

// Settings roam with the user: %APPDATA%.
std::string UserConfigHome() { return KnownFolder(FOLDERID_RoamingAppData); }

std::string ProgramConfigFolder() {
  const std::string base = UserConfigHome();
  if (base.empty()) return {};
  return base + "veltrix\\";
}

}  // namespace veltrix
