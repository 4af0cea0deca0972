#pragma once
#include "lock/AppLock.h"
#include "lock/Navigator.h"
#include "platform/SessionLockWatch.h"
#include "platform/Subscription.h"

namespace Velunar {

// Locks the application, as the Lock action does, when the desktop session locks
// or the machine goes to sleep. Unlike the action it never asks for credentials:
// nobody is there to answer.
class SessionLock {
 public:
  SessionLock(AppLock& appLock, const Navigator& navigator);

  // Whether a session lock locks the application now: the setting allows it (read
  // each time, so the switch acts at once), the main page is shown, and the stored
  // credentials are ones the Lock action locks with.
  static bool locksNow(bool mainPageShown);

 private:
  void sessionLocking();

  AppLock& appLock_;
  const Navigator& navigator_;
  platform::SessionLockWatch watch_;
  // Last, so that no signal reaches the rest while it is being destroyed.
  platform::Subscription locking_;
};

}  // namespace Velunar
