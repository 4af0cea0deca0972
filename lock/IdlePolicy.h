#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Velunar {

// When the application locks by itself for want of input: after "LockAfterIdleMinutes"
// whole minutes without key or pointer input to its window. Where the session tells how
// long its user has been idle, input anywhere in the session counts as input too.
class IdlePolicy {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // What the settings pane offers, in minutes; 0 never locks.
  static constexpr int CHOICES[] = {0, 1, 5, 15, 30, 60};

  // The stored limit; 0 when absent, unreadable or not one of the choices.
  static std::chrono::minutes storedLimit();
  static std::chrono::minutes parseLimit(const std::string& text);
  static void storeLimit(std::chrono::minutes limit);

  // Counts from now.
  explicit IdlePolicy(Clock now);

  void inputSeen();
  // How long until the idle time reaches `limit`: zero once it has, nothing when the
  // limit is 0. The idle time is the window's, or the session's when that is known and shorter.
  std::optional<std::chrono::milliseconds> untilLimit(
      std::chrono::minutes limit, std::optional<std::chrono::milliseconds> sessionIdle = std::nullopt) const;

 private:
  Clock now_;
  std::chrono::steady_clock::time_point lastInput_;
};

}  // namespace Velunar
