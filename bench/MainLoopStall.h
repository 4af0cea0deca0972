#pragma once
// How long the UI thread's main loop stops: what a user sees as a window that
// does not draw.
#include <algorithm>
#include <chrono>
#include <functional>

#include "platform/Dispatch.h"
#include "support/MainLoop.h"

namespace bench {

// Runs the main loop until `done` (or `limit`), with a ticker every millisecond:
// how late it runs is how long the UI thread was busy. Answers the worst lateness in milliseconds.
inline double longestStallUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  double longest = 0;
  Clock::time_point expected = Clock::now();
  bool ticking = true;
  std::function<void()> tick = [&] {
    const auto now = Clock::now();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(now - expected).count());
    expected = now + std::chrono::milliseconds(1);
    if (ticking) platform::runLater(1, tick);
  };
  platform::runLater(1, tick);
  platform::iterateUntil(done, limit);
  ticking = false;
  platform::iterateFor(std::chrono::milliseconds(20));
  return longest;
}

}  // namespace bench
