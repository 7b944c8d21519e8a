#pragma once

// The priority of the own process in three classes. The values are the
// codes the Options dialog works with.
namespace veltrix {

enum class PriorityClass { Idle = -1, Normal = 0, High = 1 };

// The class the process runs in now: Idle at the lowest scheduling priority,
// High above normal, Normal for everything else.
PriorityClass CurrentPriorityClass();

// Moves the process into `priorityClass` as far as the system permits (an
// unprivileged process cannot raise its priority, and cannot return from
// idle); a refusal is no error. Returns whether the class now holds.
bool SetPriorityClass(PriorityClass priorityClass);

}  // namespace veltrix
