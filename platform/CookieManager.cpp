/*
 * Checks the parts of a cookie and then plants it in the session's WebKit store. The write is
 * asynchronous: WebSession is told before it begins and again from the callback, whether or not
 * the store took the cookie, so the two calls stay paired. Validation throws before either step,
 * so a rejected cookie starts no write.
 */
#include <libsoup/soup.h>
#include <webkit/webkit.h>

#include <stdexcept>
#include <string_view>

#include "platform/WebSession.h"
#include "platform/WebView.h"

namespace platform {
namespace {

// Lets through printable ASCII without spaces or separators: "sid" passes, while "a=b" and the
// empty text fail.
bool isToken(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c <= 0x20 || c >= 0x7f || std::string_view("()<>@,;:\\\"/[]?={}").find(c) != std::string_view::npos)
      return false;
  return true;
}

bool isCookieValue(const std::string& text) {
  // Read as unsigned, bytes from 0x80 up pass, so UTF-8 text is accepted; as signed values they
  // would be negative and fail the first test. Empty text and spaces pass too, which is why the
  // domain gets extra tests in validate().
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f || c == ';' || c == ',') return false;
  return true;
}

void validate(const HttpCookie& cookie) {
  if (!isToken(cookie.Name)) throw std::invalid_argument("The cookie name \"" + cookie.Name + "\" is not valid.");
  if (!isCookieValue(cookie.Value)) throw std::invalid_argument("The value of cookie " + cookie.Name + " is not valid.");
  if (cookie.Domain.empty() || !isCookieValue(cookie.Domain) || cookie.Domain.find(' ') != std::string::npos)
    throw std::invalid_argument("The domain of cookie " + cookie.Name + " is not valid.");
  if (!isCookieValue(cookie.Path)) throw std::invalid_argument("The path of cookie " + cookie.Name + " is not valid.");
}

void cookieAdded(GObject* manager, GAsyncResult* result, gpointer) {
  // A cookie the store refuses leaves nothing to retry; navigations go on without it.
  webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(manager), result, nullptr);
  WebSession::cookieWriteFinished();
}

}  // namespace

// `thirdParty` marks a cookie set from another site's context; the session's
// store has no such distinction for cookies the application plants itself.
void CookieManager::SetCookie(const HttpCookie& cookie, bool /*thirdParty*/) {
  validate(cookie);
  // An empty path passes validation and becomes "/", which matches every path of the domain.
  const std::string path = cookie.Path.empty() ? "/" : cookie.Path;
  // The final -1 is libsoup's maximum age for a session cookie, one without an expiry date.
  SoupCookie* soupCookie = soup_cookie_new(cookie.Name.c_str(), cookie.Value.c_str(), cookie.Domain.c_str(),
                                           path.c_str(), -1);
  WebKitCookieManager* manager = webkit_network_session_get_cookie_manager(WebSession::get());
  WebSession::cookieWriteStarted();
  webkit_cookie_manager_add_cookie(manager, soupCookie, nullptr, cookieAdded, nullptr);
  soup_cookie_free(soupCookie);
}

}  // namespace platform
