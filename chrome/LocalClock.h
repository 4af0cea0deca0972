#pragma once
#include <chrono>
#include <functional>

namespace Velunar {

// The date and time on the user's clock, in the user's time zone.
class LocalClock {
 public:
  static std::chrono::local_seconds now();
  // Tests fix the time; an empty function brings the real clock back.
  static void setForTesting(std::function<std::chrono::local_seconds()> clock);
};

}  // namespace Velunar
