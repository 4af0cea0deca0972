/*
 * Gives the local wall-clock time from the system clock and time zone, unless a test has set its
 * own clock.
 */
#include "chrome/LocalClock.h"

#include <ctime>

namespace Velunar {
namespace {

std::function<std::chrono::local_seconds()>& testClock() {
  static std::function<std::chrono::local_seconds()> clock;
  return clock;
}

}  // namespace

std::chrono::local_seconds LocalClock::now() {
  if (testClock()) return testClock()();
  const std::time_t instant = std::time(nullptr);
  std::tm local{};
  localtime_r(&instant, &local);
  // At UTC+1 tm_gmtoff is 3600, so instant 1000 becomes local second 4600.
  return std::chrono::local_seconds(std::chrono::seconds(instant + local.tm_gmtoff));
}

void LocalClock::setForTesting(std::function<std::chrono::local_seconds()> clock) { testClock() = std::move(clock); }

}  // namespace Velunar
