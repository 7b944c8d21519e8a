/*
 * Answers the folder questions on Windows through long paths. Writability is tested by actually
 * creating a probe file, since attributes cannot tell. A tree is made with one CreateDirectoryW
 * per component below the drive or share. Emptiness is judged by a "*" search that stops at the
 * first real entry.
 */
#include <windows.h>

#include <string>

#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {

// Access lists decide, which no attribute tells: a file is made and removed.
bool FolderIsWritable(const std::string& folder) {
  if (folder.empty() || !DirectoryExists(folder)) return false;
  // Up to 16 probe names are tried. Only a name collision (ERROR_FILE_EXISTS) moves on to the next
  // name; any other failure means not writable.
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::wstring probe =
        win32::LongPathIn(folder, ".vtx-probe-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                      std::to_string(attempt));
    // CREATE_NEW never opens an existing file, and FILE_FLAG_DELETE_ON_CLOSE removes the probe
    // when its handle closes, so no probe is left behind.
    const HANDLE file =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      ::CloseHandle(file);
      return true;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

bool CreateFolderTree(const std::string& folder) {
  if (folder.empty()) return false;
  if (DirectoryExists(folder)) return true;
  // "\\?\C:\a\b": each folder below the drive (or share) in turn.
  const std::wstring path = win32::LongPath(folder);
  // For "\\?\C:\a\b" the search from index 4 finds the backslash after "C:" at index 6, so the
  // drive itself is never created.
  std::size_t start = path.find(L'\\', 4);  // past "\\?\"
  // For "\\?\UNC\server\share\a", start moves past both the server and the share, since neither
  // can be created.
  if (path.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
    start = path.find(L'\\', 8);                                           // server
    if (start != std::wstring::npos) start = path.find(L'\\', start + 1);  // share
  }
  while (start != std::wstring::npos) {
    const std::size_t next = path.find(L'\\', start + 1);
    const std::wstring part = path.substr(0, next);
    // The size test skips an empty component, as from a trailing backslash where next is npos and
    // part ends at start. ERROR_ALREADY_EXISTS lets existing folders pass.
    if (part.size() > start + 1 && !::CreateDirectoryW(part.c_str(), nullptr) &&
        ::GetLastError() != ERROR_ALREADY_EXISTS) {
      return false;
    }
    start = next;
  }
  return DirectoryExists(folder);
}

bool FolderHasEntries(const std::string& folder) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW(win32::LongPathIn(folder, "*").c_str(), FindExInfoBasic,
                                           &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool any = false;
  do {
    const std::wstring_view name = found.cFileName;
    // The loop condition stops at the first name other than "." or "..", so a large folder is not
    // read to its end.
    if (name != L"." && name != L"..") any = true;
  } while (!any && ::FindNextFileW(search, &found));
  ::FindClose(search);
  return any;
}

}  // namespace veltrix
