#pragma once
#include <chrono>
#include <optional>

#include "lock/AppLock.h"
#include "lock/IdlePolicy.h"
#include "lock/Navigator.h"
#include "platform/Subscription.h"

namespace Velunar {

// Locks the application, as the Lock action does, once nobody has given input for as long
// as the user chose, whether the window is in front, behind others or hidden. Like the
// session's lock it never asks for credentials: nobody is there to answer.
class IdleLock {
 public:
  IdleLock(AppLock& appLock, const Navigator& navigator);

  // Each time the main page is shown, and when the limit changes: the idle time counts from now.
  void restart();

 private:
  void checkAfter(std::chrono::milliseconds wait);
  void check();
  void sessionAnswered(std::optional<std::chrono::milliseconds> sessionIdle);

  AppLock& appLock_;
  const Navigator& navigator_;
  IdlePolicy policy_;
  platform::Subscription timer_;
  platform::Subscription sessionAnswer_;
  // Last, so that no input reaches the rest while it is being destroyed.
  platform::Subscription input_;
};

}  // namespace Velunar
