#pragma once

#include <functional>
#include <utility>

// Putting replaced files in place waits for the disk file by file (a batch's
// flushes and renames, the folders' flushes at the end), which on a slow
// disk takes a second or more. The code that waits calls BetweenDiskWaits()
// after each file, so the run that started it can let its window's events
// run meanwhile; what that call does is set by the run for as long as a
// ScopedBetweenDiskWaits lives. By default it does nothing.
namespace veltrix {

inline std::function<void()>*& BetweenDiskWaitsCall() {
  static std::function<void()>* call = nullptr;
  return call;
}

// Calls what the run set, if anything. A call that waits for the disk itself
// does not come back here.
inline void BetweenDiskWaits() {
  std::function<void()>*& slot = BetweenDiskWaitsCall();
  if (slot == nullptr) return;
  std::function<void()>* const call = std::exchange(slot, nullptr);
  (*call)();
  slot = call;
}

class ScopedBetweenDiskWaits {
 public:
  explicit ScopedBetweenDiskWaits(std::function<void()> call)
      : call_(std::move(call)), previous_(std::exchange(BetweenDiskWaitsCall(), &call_)) {}
  ~ScopedBetweenDiskWaits() { BetweenDiskWaitsCall() = previous_; }
  ScopedBetweenDiskWaits(const ScopedBetweenDiskWaits&) = delete;
  ScopedBetweenDiskWaits& operator=(const ScopedBetweenDiskWaits&) = delete;

 private:
  std::function<void()> call_;
  std::function<void()>* previous_;
};

}  // namespace veltrix
