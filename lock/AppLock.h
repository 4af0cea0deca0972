#pragma once
#include "lock/Navigator.h"
#include "platform/Subscription.h"

namespace Velunar {

// Locking the application from the main page: the Lock action, its shortcut,
// and the credentials it asks for first when none are stored.
class AppLock {
 public:
  explicit AppLock(Navigator& navigator) : navigator_(navigator) {}

  void tryLock();
  void lockTheApp();
  void requestLoginDetails();

 private:
  Navigator& navigator_;
  platform::Subscriptions credentialsSaved_;
};

}  // namespace Velunar
