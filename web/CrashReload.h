#pragma once
#include <chrono>
#include <optional>

namespace Velunar {

// Whether the page is loaded again by itself after its web process died: yes,
// unless the last such reload is less than `quiet` old. A page that keeps
// dying then waits for the user instead of being reloaded in a loop.
class CrashReload {
 public:
  using Clock = std::chrono::steady_clock;

  explicit CrashReload(Clock::duration quiet = std::chrono::minutes(1)) : quiet_(quiet) {}

  // Answers for a death at `now`, and remembers a reload it allows.
  bool allowsReloadAt(Clock::time_point now);

 private:
  Clock::duration quiet_;
  std::optional<Clock::time_point> lastReload_;
};

}  // namespace Velunar
