/*
 * Keeps Explorer's folder menu entry as two registry keys below the classes key: the menu key
 * holding the caption, and its command subkey holding the quoted program and the folder
 * placeholder. Register writes each key only when it is absent, so an entry already there keeps
 * its values. Exists looks only at the menu key.
 */
#include <windows.h>

#include <string>

#include "platform/RegistryIntegration_win32.h"
#include "platform/ShellIntegration.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {
namespace {

constexpr wchar_t kMenuKey[] = L"Folder\\shell\\veltrix.exe";
constexpr wchar_t kCommandKey[] = L"Folder\\shell\\veltrix.exe\\command";

bool KeyExists(HKEY root, const std::wstring& key) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  ::RegCloseKey(opened);
  return true;
}

// Creates `key` with `value` as its default string unless it exists.
void CreateWithDefault(HKEY root, const std::wstring& key, const std::wstring& value) {
  if (KeyExists(root, key)) return;
  HKEY created = nullptr;
  if (::RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &created, nullptr) != ERROR_SUCCESS) {
    return;
  }
  ::RegSetValueExW(created, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(created);
}

bool EndsWithExe(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  // Only ASCII capitals are lowered, which is enough to match ".EXE" or ".Exe".
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return tail == ".exe";
}

}  // namespace

std::wstring FolderCommand(const std::string& programPath) {
  // Example: C:\V\veltrix becomes C:\V\veltrix.exe, giving the command "C:\V\veltrix.exe" "%1".
  const std::string program = EndsWithExe(programPath) ? programPath : programPath + ".exe";
  // A double quote cannot occur in a Windows file name; one that did would
  // end the quoted program early, so it is dropped.
  std::wstring quoted;
  for (const wchar_t c : win32::Wide(program)) {
    if (c != L'"') quoted += c;
  }
  return L"\"" + quoted + L"\" \"%1\"";
}

bool RegistryIntegration::Exists() const { return KeyExists(root_, classes_ + kMenuKey); }

void RegistryIntegration::Register(const std::string& programPath) {
  CreateWithDefault(root_, classes_ + kMenuKey, win32::Wide(OpenInVeltrix));
  CreateWithDefault(root_, classes_ + kCommandKey, FolderCommand(programPath));
}

// The command subkey goes first, since RegDeleteKeyW does not delete a key that still has subkeys.
void RegistryIntegration::Unregister() {
  ::RegDeleteKeyW(root_, (classes_ + kCommandKey).c_str());
  ::RegDeleteKeyW(root_, (classes_ + kMenuKey).c_str());
}

ShellIntegration& PlatformShellIntegration() {
  // The trailing backslash lets the fixed key names be appended directly.
  static RegistryIntegration integration(HKEY_CURRENT_USER, L"Software\\Classes\\");
  return integration;
}

}  // namespace veltrix
