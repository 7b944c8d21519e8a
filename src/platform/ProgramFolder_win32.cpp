/*
 * Asks the system for the running executable's path, doubling the buffer until the path fits, and
 * returns its folder up to the last separator, in UTF-8.
 */
#include <windows.h>

#include <string>

#include "platform/ProgramFolder.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {

std::string ProgramFolder() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got =
        ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (got == 0) return {};
    // A count equal to the buffer size means the path was cut off.
    if (got < buffer.size()) {
      buffer.resize(got);
      break;
    }
    // Cut off: try again with more room.
    buffer.resize(buffer.size() * 2);
    if (buffer.size() > 32768) return {};
  }
  const std::size_t separator = buffer.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return {};
  return win32::Utf8(std::wstring_view(buffer).substr(0, separator + 1));
}

}  // namespace veltrix
