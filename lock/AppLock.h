#pragma once
#include "lock/Navigator.h"
#include "platform/Page.h"
#include "platform/Subscription.h"

namespace Velunar {

// Locking the application from the main page: the Lock action, its shortcut,
// and the credentials it asks for first when none are stored.
class AppLock {
 public:
  AppLock(platform::Page& mainPage, Navigator& navigator) : mainPage_(mainPage), navigator_(navigator) {}

  void tryLock();
  void lockTheApp();
  void requestLoginDetails();

 private:
  platform::Page& mainPage_;
  Navigator& navigator_;
  platform::Subscriptions credentialsSaved_;
};

}  // namespace Velunar
