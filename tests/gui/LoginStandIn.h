#pragma once
#include "platform/Layout.h"
#include "platform/Page.h"
#include "platform/PageType.h"

// The login page's layout without its behaviour: it stays in the window until
// the test leaves it, as the real login page does while the app is locked.
class LoginStandIn : public platform::Page {
 public:
  LoginStandIn() { setRoot(platform::Layout("ConnectPage.ui").root()); }
  static const platform::PageType& Type() {
    static const platform::PageType type = platform::pageTypeOf<LoginStandIn>("Tests::LoginStandIn");
    return type;
  }
};
