/*
 * Windows side of DeepFolder: holds no handles. Every call rebuilds the full "\\?\" path from the
 * top and depth_ through LongPath, which lifts the MAX_PATH limit. The constructor creates one
 * 200-character level at a time until the relative path is long enough or a creation fails. The
 * destructor deletes the deepest folder's files, then the levels, deepest first.
 */
#include <windows.h>

#include "support/DeepFolder.h"

namespace veltrix::testing {
namespace {

std::wstring Wide(const std::string& text) {
  // UTF-8 never gives more UTF-16 code units than it has bytes, so text.size() is room enough.
  std::wstring wide(text.size(), L'\0');
  const int got = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        wide.data(), static_cast<int>(wide.size()));
  // Trims to the units written; a failed conversion returns 0 and leaves an empty string.
  wide.resize(static_cast<std::size_t>(got < 0 ? 0 : got));
  return wide;
}

// "\\?\" + the absolute top + the levels: the system takes any length.
std::wstring LongPath(const std::string& top, const std::string& name, std::size_t depth) {
  std::wstring path = Wide(top);
  for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
  wchar_t full[4096];
  // The absolute form is taken only when it fits in the 4096-character buffer; otherwise the path
  // stays as given.
  const DWORD got = ::GetFullPathNameW(path.c_str(), 4096, full, nullptr);
  if (got > 0 && got < 4096) path.assign(full, got);
  // The prefix is added only if the top does not already carry it.
  if (path.rfind(L"\\\\?\\", 0) != 0) path = L"\\\\?\\" + path;
  // A trailing backslash lets each level, or a file name, be appended directly.
  if (path.back() != L'\\') path += L'\\';
  for (std::size_t i = 0; i < depth; ++i) path += Wide(name) + L'\\';
  return path;
}

}  // namespace

// Well past MAX_PATH, yet short enough for Wine, which hands every path to
// the host whole.
std::size_t DeepFolder::PastThePathLimit() { return 1000; }

DeepFolder::DeepFolder(const std::string& top, std::size_t atLeast, char letter)
    : top_(top), name_(200, letter) {
  while (Relative().size() < atLeast) {
    // Level depth_ + 1 is created from the full path; any failure stops the loop with the levels
    // made so far.
    if (!::CreateDirectoryW(LongPath(top_, name_, depth_ + 1).c_str(), nullptr)) break;
    ++depth_;
  }
}

DeepFolder::~DeepFolder() {
  for (const std::string& file : Names()) {
    ::DeleteFileW((LongPath(top_, name_, depth_) + Wide(file)).c_str());
  }
  // Deepest first, since a folder must be empty before RemoveDirectoryW can remove it.
  for (std::size_t level = depth_; level > 0; --level) {
    ::RemoveDirectoryW(LongPath(top_, name_, level).c_str());
  }
}

// One level gives 201 characters, which is under MAX_PATH (260); two give 402, which counts as
// made.
bool DeepFolder::Made() const { return depth_ > 0 && Relative().size() >= MAX_PATH; }

std::string DeepFolder::Relative() const {
  std::string relative;
  for (std::size_t i = 0; i < depth_; ++i) relative += name_ + "\\";
  return relative;
}

std::string DeepFolder::Native() const { return Relative(); }

void DeepFolder::Write(const std::string& name, const std::string& bytes) {
  const HANDLE file = ::CreateFileW((LongPath(top_, name_, depth_) + Wide(name)).c_str(),
                                    GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

std::string DeepFolder::Read(const std::string& name) const {
  std::string bytes;
  const HANDLE file =
      ::CreateFileW((LongPath(top_, name_, depth_) + Wide(name)).c_str(), GENERIC_READ,
                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD got = 0;
  // ReadFile succeeds with got 0 at end of file, which ends the loop.
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  ::CloseHandle(file);
  return bytes;
}

std::vector<std::string> DeepFolder::Names() const {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((LongPath(top_, name_, depth_) + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    // One UTF-16 code unit becomes at most three UTF-8 bytes.
    std::string utf8(name.size() * 3, '\0');
    const int got =
        ::WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), utf8.data(),
                              static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(got < 0 ? 0 : got));
    names.push_back(utf8);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

}  // namespace veltrix::testing
