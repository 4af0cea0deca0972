#pragma once
#include <chrono>

namespace platform {

// An instant together with the UTC offset of the clock that shows it.
struct DateTimeOffset {
  std::chrono::sys_seconds utc;
  std::chrono::minutes offset{0};

  // The date and time of day on that clock.
  std::chrono::local_seconds clockTime() const {
    return std::chrono::local_seconds((utc + offset).time_since_epoch());
  }

  bool operator==(const DateTimeOffset&) const = default;
};

}  // namespace platform
