#pragma once
#include <functional>

#include "platform/Subscription.h"

namespace Velunar {

// Asks for a user name and a password to lock with, and stores them.
class CredentialsDialog {
 public:
  // Shows the dialog; `saved` runs once both are stored and the dialog has
  // closed, as long as `holders` hold it.
  static void show(platform::Subscriptions& holders, std::function<void()> saved);
};

}  // namespace Velunar
