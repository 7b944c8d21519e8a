/*
 * Maps the three classes onto the Windows process priority classes. Reading counts realtime as
 * High, and every other class, such as below or above normal, as Normal.
 */
#include <windows.h>

#include "platform/ProcessPriority.h"

namespace veltrix {
namespace {

struct ClassCode {
  PriorityClass Class;
  DWORD System;
};

constexpr ClassCode kClasses[] = {
    {PriorityClass::Idle, IDLE_PRIORITY_CLASS},
    {PriorityClass::Normal, NORMAL_PRIORITY_CLASS},
    {PriorityClass::High, HIGH_PRIORITY_CLASS},
};

}  // namespace

PriorityClass CurrentPriorityClass() {
  const DWORD current = ::GetPriorityClass(::GetCurrentProcess());
  if (current == IDLE_PRIORITY_CLASS) return PriorityClass::Idle;
  if (current == HIGH_PRIORITY_CLASS || current == REALTIME_PRIORITY_CLASS) {
    return PriorityClass::High;
  }
  return PriorityClass::Normal;
}

// A refused request is not checked here; reading the class again afterwards reports whether it
// took effect.
bool SetPriorityClass(PriorityClass priorityClass) {
  for (const ClassCode& code : kClasses) {
    if (code.Class == priorityClass) ::SetPriorityClass(::GetCurrentProcess(), code.System);
  }
  return CurrentPriorityClass() == priorityClass;
}

}  // namespace veltrix
