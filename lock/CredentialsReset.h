#pragma once
#include <functional>

#include "lock/Navigator.h"

namespace Velunar {

// Forgetting the stored credentials, from the login page or the settings pane.
class CredentialsReset {
 public:
  // Asks whether to reset the stored credentials; on reset, unloads the web
  // client, clears the credentials and all website data, then `done(true)`
  // (after a message saying so when some website data could not be cleared).
  // `done(false)` when the user does not confirm.
  static void ask(Navigator& navigator, std::function<void(bool reset)> done);
};

}  // namespace Velunar
