#include "lock/IdlePolicy.h"

#include <algorithm>

#include "settings/Settings.h"

namespace Velunar {

std::chrono::minutes IdlePolicy::storedLimit() {
  return parseLimit(Settings::current().get(Settings::LOCK_AFTER_IDLE_MINUTES, ""));
}

// Only the pane writes it, and only its choices; anything else was not written by it.
std::chrono::minutes IdlePolicy::parseLimit(const std::string& text) {
  for (int choice : CHOICES)
    if (text == std::to_string(choice)) return std::chrono::minutes(choice);
  return std::chrono::minutes(0);
}

void IdlePolicy::storeLimit(std::chrono::minutes limit) {
  Settings::current().set(Settings::LOCK_AFTER_IDLE_MINUTES, std::to_string(limit.count()));
}

IdlePolicy::IdlePolicy(Clock now) : now_(std::move(now)), lastInput_(now_()) {}

void IdlePolicy::inputSeen() { lastInput_ = now_(); }

std::optional<std::chrono::milliseconds> IdlePolicy::untilLimit(
    std::chrono::minutes limit, std::optional<std::chrono::milliseconds> sessionIdle) const {
  using std::chrono::milliseconds;
  if (limit.count() <= 0) return std::nullopt;
  milliseconds idle = std::chrono::duration_cast<milliseconds>(now_() - lastInput_);
  if (sessionIdle) idle = std::min(idle, *sessionIdle);
  return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(limit) - idle);
}

}  // namespace Velunar
