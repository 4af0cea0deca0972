/*
 * Passes the session's lock signal on to AppLock when LockPolicy, told whether the main page is
 * shown, agrees.
 */
#include "lock/SessionLock.h"

#include "lock/LockPolicy.h"

namespace Velunar {

SessionLock::SessionLock(AppLock& appLock, const Navigator& navigator)
    : appLock_(appLock), navigator_(navigator), locking_(watch_.onSessionLocking([this] { sessionLocking(); })) {}

void SessionLock::sessionLocking() {
  if (LockPolicy::locksWithTheSession(navigator_.isMainPageShown())) appLock_.lockTheApp();
}

}  // namespace Velunar
