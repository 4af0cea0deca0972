#include "web/WebSession.h"

#include <libsoup/soup.h>
#include <webkit/webkit.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dispatch.h"
#include "web/DownloadGuard.h"
#include "web/SpellCheckLanguages.h"

namespace Velunar {
namespace {

struct CookieWrites {
  int pending = 0;
  std::vector<std::function<void()>> waiting;
};

CookieWrites& cookieWrites() {
  static CookieWrites writes;
  return writes;
}

void cookieWriteFinished() {
  auto& writes = cookieWrites();
  if (--writes.pending > 0) return;
  auto waiting = std::move(writes.waiting);
  writes.waiting.clear();
  for (auto& action : waiting) platform::guarded(action);
}

void cookieAdded(GObject* manager, GAsyncResult* result, gpointer) {
  // A cookie the store refuses leaves nothing to retry; navigations go on without it.
  webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(manager), result, nullptr);
  cookieWriteFinished();
}

bool isCookieValue(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f || c == ';' || c == ',') return false;
  return true;
}

void validate(const Cookie& cookie) {
  if (!WebSession::isToken(cookie.name)) throw std::invalid_argument("The cookie name \"" + cookie.name + "\" is not valid.");
  if (!isCookieValue(cookie.value)) throw std::invalid_argument("The value of cookie " + cookie.name + " is not valid.");
  if (cookie.domain.empty() || !isCookieValue(cookie.domain) || cookie.domain.find(' ') != std::string::npos)
    throw std::invalid_argument("The domain of cookie " + cookie.name + " is not valid.");
  if (!isCookieValue(cookie.path)) throw std::invalid_argument("The path of cookie " + cookie.name + " is not valid.");
}

// The messages locale, as gettext takes it.
std::string messagesLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = g_getenv(variable); value && *value) return value;
  return "";
}

// Spelling is checked in the languages the user runs the desktop in.
void checkSpellingInUserLanguages() {
  std::vector<std::string> languages = spellCheckLanguages(g_get_language_names(), messagesLocale());
  if (languages.empty()) return;
  std::vector<const char*> list;
  std::string named;
  for (const auto& language : languages) {
    list.push_back(language.c_str());
    named += (named.empty() ? "" : ", ") + language;
  }
  list.push_back(nullptr);
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_set_spell_checking_enabled(context, TRUE);
  webkit_web_context_set_spell_checking_languages(context, list.data());
  // The engine keeps only the languages it has a dictionary for.
  const gchar* const* kept = webkit_web_context_get_spell_checking_languages(context);
  if (!kept || !*kept) g_message("Spelling is not checked: there is no dictionary for %s.", named.c_str());
}

}  // namespace

WebKitNetworkSession* WebSession::get() {
  static WebKitNetworkSession* session = [] {
    const std::string data = std::string(g_get_user_data_dir()) + "/velunar/web";
    const std::string cache = std::string(g_get_user_cache_dir()) + "/velunar/web";
    WebKitNetworkSession* created = webkit_network_session_new(data.c_str(), cache.c_str());
    DownloadGuard::watch(created);
    checkSpellingInUserLanguages();
    return created;
  }();
  return session;
}

void WebSession::prefetchDns(const std::string& host) { webkit_network_session_prefetch_dns(get(), host.c_str()); }

bool WebSession::isToken(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c <= 0x20 || c >= 0x7f || std::string_view("()<>@,;:\\\"/[]?={}").find(c) != std::string_view::npos)
      return false;
  return true;
}

void WebSession::setCookie(const Cookie& cookie) {
  validate(cookie);
  const std::string path = cookie.path.empty() ? "/" : cookie.path;
  SoupCookie* soupCookie = soup_cookie_new(cookie.name.c_str(), cookie.value.c_str(), cookie.domain.c_str(),
                                           path.c_str(), -1);
  ++cookieWrites().pending;
  webkit_cookie_manager_add_cookie(webkit_network_session_get_cookie_manager(get()), soupCookie, nullptr, cookieAdded,
                                   nullptr);
  soup_cookie_free(soupCookie);
}

void WebSession::whenCookiesStored(std::function<void()> action) {
  auto& writes = cookieWrites();
  if (writes.pending > 0)
    writes.waiting.push_back(std::move(action));
  else
    action();
}

}  // namespace Velunar
