/*
 * Carries out the output file-system steps on Windows through the wide API on long-prefixed paths.
 * A link is anything with the reparse-point attribute, so symbolic links and junctions are treated
 * alike and are removed as entries, never entered. Removing a tree collects each folder's entries,
 * empties its real subfolders first, then deletes every entry.
 */
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/OutputFiles.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {
namespace {

// Links here are reparse points: symbolic links and junctions.
std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

DWORD AttributesOf(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()); }

bool IsLink(DWORD attributes) {
  // INVALID_FILE_ATTRIBUTES has every bit set, so it must be ruled out before the reparse bit is
  // tested.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Removes the entry `path` itself: a link to a folder is a folder entry.
bool RemoveEntry(const std::wstring& path, DWORD attributes) {
  // Deletion refuses read-only entries, so the flag is cleared first; it stays cleared if removal
  // then fails.
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  }
  // A link to a folder carries the directory attribute, and RemoveDirectoryW removes that link,
  // not its target.
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ::RemoveDirectoryW(path.c_str())
                                                 : ::DeleteFileW(path.c_str());
}

// Empties the real folder `folder`: entries that are links are removed as
// links (never entered), real subfolders emptied first.
void EmptyFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  // All entries are gathered before any is removed, so the search never runs over a folder that is
  // changing.
  std::vector<std::pair<std::wstring, DWORD>> entries;
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") entries.emplace_back(name, found.dwFileAttributes);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  for (const auto& [name, attributes] : entries) {
    const std::wstring path = folder + L'\\' + name;
    // A failed removal is ignored here; that entry and its parent folder simply stay.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !IsLink(attributes)) EmptyFolder(path);
    RemoveEntry(path, attributes);
  }
}

}  // namespace

bool IsSymbolicLink(const std::string& path) {
  return IsLink(AttributesOf(win32::LongPath(WithoutTrailingSeparators(path))));
}

bool RemoveSymbolicLink(const std::string& path) {
  const std::wstring bare = win32::LongPath(WithoutTrailingSeparators(path));
  const DWORD attributes = AttributesOf(bare);
  return IsLink(attributes) && RemoveEntry(bare, attributes);
}

void RemoveFolderTreeNoFollow(const std::string& path) {
  const std::wstring bare = win32::LongPath(WithoutTrailingSeparators(path));
  const DWORD attributes = AttributesOf(bare);
  if (attributes == INVALID_FILE_ATTRIBUTES || IsLink(attributes) ||
      !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return;
  }
  EmptyFolder(bare);
  ::RemoveDirectoryW(bare.c_str());
}

bool CreateFolder(const std::string& path) {
  const std::wstring bare = win32::LongPath(WithoutTrailingSeparators(path));
  if (DirectoryExists(win32::Utf8(bare))) return true;
  ::CreateDirectoryW(bare.c_str(), nullptr);
  // Success is judged by what exists afterwards, so a folder created meanwhile elsewhere counts
  // too, while a missing parent yields false.
  return DirectoryExists(win32::Utf8(bare));
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  std::string bytes;
  return ReadWholeFile(from, bytes) && WriteFileAtomically(to, bytes);
}

}  // namespace veltrix
