#include <windows.h>

#include "platform/Terminal.h"

namespace veltrix {
namespace {

// A console answers GetConsoleMode; files, pipes and NUL (which the C
// runtime's isatty counts as a character device) do not.
bool IsConsole(DWORD stream) {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(stream), &mode) != 0;
}

}  // namespace

bool StandardInputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }

bool StandardErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

}  // namespace veltrix
