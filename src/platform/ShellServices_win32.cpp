#include <windows.h>
// windows.h first: the shell headers build on it.
#include <shellapi.h>

#include <string>

#include "platform/FileTypeNames.h"
#include "platform/Files.h"
#include "platform/OpenWith.h"
#include "platform/ShellServices.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {
namespace {

class WindowsShellServices : public ShellServices {
 public:
  bool OpenWithDefaultProgram(const std::string& path) override {
    return veltrix::OpenWithDefaultProgram(path);
  }

  bool RenameFile(const std::string& from, const std::string& to) override {
    // Without MOVEFILE_REPLACE_EXISTING an existing `to` is never replaced.
    return ::MoveFileExW(win32::LongPath(from).c_str(), win32::LongPath(to).c_str(), 0) != FALSE;
  }

  bool MoveToTrash(const std::string& path) override {
    if (!FileExists(path)) return false;
    // The shell's delete with undo is the Recycle Bin: silent, no question,
    // no error box. It takes a list ending in an empty name and refuses the
    // long-path prefix.
    std::wstring list = win32::ShellPath(path);
    list.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    return ::SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted &&
           !FileExists(path);
  }

  std::string TypeName(const std::string& path) override {
    // The shell's name for the extension when it knows one; the file need
    // not exist (SHGFI_USEFILEATTRIBUTES).
    SHFILEINFOW info{};
    if (::SHGetFileInfoW(win32::ShellPath(path).c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                         SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES) &&
        info.szTypeName[0] != L'\0') {
      return win32::Utf8(info.szTypeName);
    }
    return FileTypeName(path);
  }

  std::string IconName(const std::string& path) override { return FileIconName(path); }
};

}  // namespace

ShellServices& PlatformShellServices() {
  static WindowsShellServices services;
  return services;
}

}  // namespace veltrix
