#include "lock/IdleLock.h"

#include <glibmm/main.h>

#include "lock/LockPolicy.h"
#include "platform/Event.h"
#include "platform/SessionIdleTime.h"
#include "platform/Window.h"

namespace Velunar {

using std::chrono::milliseconds;

IdleLock::IdleLock(AppLock& appLock, const Navigator& navigator)
    : appLock_(appLock),
      navigator_(navigator),
      policy_([] { return std::chrono::steady_clock::now(); }),
      input_(platform::Window::get().onInput([this] { policy_.inputSeen(); })) {}

void IdleLock::restart() {
  policy_.inputSeen();
  sessionAnswer_.disconnect();
  check();
}

// Input only moves the time on; the timer looks again when it comes. A millisecond more,
// since the wait was rounded down.
void IdleLock::checkAfter(milliseconds wait) {
  timer_ = platform::Subscription(Glib::signal_timeout().connect(
      [this] {
        platform::guarded([this] { check(); });
        return false;
      },
      static_cast<unsigned>(wait.count()) + 1));
}

void IdleLock::check() {
  timer_.disconnect();
  // Locked, it starts again when the main page shows.
  if (!navigator_.isMainPageShown()) return;
  const std::optional<milliseconds> wait = policy_.untilLimit(IdlePolicy::storedLimit());
  if (!wait) return;
  if (wait->count() > 0) return checkAfter(*wait);
  platform::askSessionIdleTime(platform::whileHeld<std::optional<milliseconds>>(
      sessionAnswer_, [this](std::optional<milliseconds> sessionIdle) { sessionAnswered(sessionIdle); }));
}

void IdleLock::sessionAnswered(std::optional<milliseconds> sessionIdle) {
  if (!navigator_.isMainPageShown()) return;
  const std::chrono::minutes limit = IdlePolicy::storedLimit();
  const std::optional<milliseconds> wait = policy_.untilLimit(limit, sessionIdle);
  if (!wait) return;
  if (wait->count() > 0) return checkAfter(*wait);
  // Without credentials to lock with, it looks again a whole limit later.
  if (LockPolicy::lockAction() != LockPolicy::LockAction::Lock) return checkAfter(limit);
  appLock_.lockTheApp();
}

}  // namespace Velunar
