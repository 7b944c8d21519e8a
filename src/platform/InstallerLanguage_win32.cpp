#include <windows.h>

#include "platform/InstallerLanguage.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {

// The installer records the language it ran in under the product's
// uninstall key of the machine.
std::string ReadInstallerLanguage() {
  constexpr wchar_t kKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltrix";
  constexpr wchar_t kValue[] = L"NSIS:Language";
  DWORD size = 0;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
          ERROR_SUCCESS ||
      size < sizeof(wchar_t)) {
    return {};
  }
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_SZ, nullptr, text.data(),
                     &size) != ERROR_SUCCESS) {
    return {};
  }
  text.resize(size / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return win32::Utf8(text);
}

}  // namespace veltrix
