#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <system_error>
#include <utility>

// Putting replaced files in place waits for the disk (a batch's flushes and
// renames, the folders' flushes at the end), which on a busy disk takes a
// tenth of a second for a single flush or rename, and seconds for a batch.
// The code that waits does so through WhileDiskWaits, so the run that
// started it can let its window's events run meanwhile; what runs then is
// set by the run for as long as a ScopedBetweenDiskWaits lives. By default
// nothing does, and the waits happen in place.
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

// How often the run's call comes while the disk is waited for.
inline constexpr std::chrono::milliseconds DiskWaitPollInterval{10};

// Runs `wait`, work that waits for the disk, and returns when it is done.
// When the run set a call, `wait` runs on a thread of its own while this
// thread calls BetweenDiskWaits once at once and then every
// DiskWaitPollInterval, so no single slow flush or rename keeps the run's
// events waiting; otherwise (inside that call, or when no thread can be
// started) it runs here. `wait` touches only what the caller gave it: the
// run's events cannot reach it.
template <typename Wait>
void WhileDiskWaits(Wait&& wait) {
  if (BetweenDiskWaitsCall() == nullptr) {
    wait();
    return;
  }
  std::future<void> done;
  try {
    done = std::async(std::launch::async, [&wait] { wait(); });
  } catch (const std::system_error&) {
    wait();
    return;
  }
  BetweenDiskWaits();
  while (done.wait_for(DiskWaitPollInterval) != std::future_status::ready) BetweenDiskWaits();
  done.get();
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
