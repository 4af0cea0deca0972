#pragma once
#include <functional>
#include <string>

typedef struct _WebKitNetworkSession WebKitNetworkSession;

namespace Velunar {

struct Cookie {
  std::string name;
  std::string domain;
  std::string path;
  std::string value;
};

// The application's one persistent network session: cookies, site data and
// cache of every web view, kept under the user's data and cache folders.
class WebSession {
 public:
  // Created on first use, from the XDG folders in effect at that moment.
  static WebKitNetworkSession* get();

  // Starts the session's network process, which looks the host up ahead of the first request.
  static void prefetchDns(const std::string& host);
  // Plants a cookie in the session's store. Throws std::invalid_argument for a
  // cookie that cannot be stored (empty or malformed name, malformed value,
  // domain or path).
  static void setCookie(const Cookie& cookie);
  // Whether `text` is an HTTP token, as cookie and header names must be.
  static bool isToken(const std::string& text);
  // Runs `action` now when no cookie write is pending, else once all have
  // finished: writes are asynchronous, and navigations wait for them so that
  // the very next request already carries the cookie.
  static void whenCookiesStored(std::function<void()> action);
};

}  // namespace Velunar
