#pragma once
#include <functional>

typedef struct _WebKitNetworkSession WebKitNetworkSession;

namespace platform {

// The application's one persistent network session: cookies, site data and
// cache of every web view, kept under the user's data and cache folders.
class WebSession {
 public:
  // Created on first use, from the XDG folders in effect at that moment.
  static WebKitNetworkSession* get();

  // Cookie writes are asynchronous; navigations wait for them so that the very
  // next request already carries the cookie.
  static void cookieWriteStarted();
  static void cookieWriteFinished();
  // Runs `action` now when no cookie write is pending, else once all have finished.
  static void whenCookiesStored(std::function<void()> action);
};

}  // namespace platform
