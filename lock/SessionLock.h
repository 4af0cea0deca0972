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

 private:
  void sessionLocking();

  AppLock& appLock_;
  const Navigator& navigator_;
  platform::SessionLockWatch watch_;
  // Last, so that no signal reaches the rest while it is being destroyed.
  platform::Subscription locking_;
};

}  // namespace Velunar
