#include <windows.h>
// windows.h first: shellapi.h builds on it.
#include <shellapi.h>

#include <string>

#include "platform/Files.h"
#include "platform/OpenWith.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {
namespace {

// Addresses ("https://...", "mailto:...") go to the shell as they are;
// file paths as plain absolute paths (the shell refuses the long prefix).
bool IsAddress(const std::string& path) {
  const std::size_t colon = path.find(':');
  return colon != std::string::npos && colon > 1 && path.find_first_of("\\/") > colon;
}

}  // namespace

bool OpenWithDefaultProgram(const std::string& path) {
  if (path.empty()) return false;
  const std::wstring target = IsAddress(path) ? win32::Wide(path) : win32::ShellPath(path);
  // The path is one argument of the "open" verb, never a command line.
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = L"open";
  execute.lpFile = target.c_str();
  execute.nShow = SW_SHOWNORMAL;
  return ::ShellExecuteExW(&execute) != FALSE;
}

bool OpenFileWithDefaultProgram(const std::string& path) {
  // The program started reports a file it cannot show only on its own; a
  // file that cannot even be read is known to fail here.
  std::string bytes;
  const win32::Handle file(::CreateFileW(win32::LongPath(path).c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  const bool readable = file.Valid() && ::GetFileInformationByHandle(file.Get(), &info) &&
                        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  return readable && OpenWithDefaultProgram(path);
}

}  // namespace veltrix
