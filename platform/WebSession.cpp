/*
 * Creates the shared network session on demand and holds back actions until cookie writes have
 * ended. Writers report each start and finish, which move a counter; actions handed in while it is
 * above zero queue up and run when it returns to zero. Each start therefore needs exactly one
 * finish, or the queue never runs.
 */
#include "platform/WebSession.h"

#include <webkit/webkit.h>

#include <string>
#include <vector>

#include "platform/Dispatch.h"
#include "platform/DownloadGuard.h"
#include "platform/SpellCheckLanguages.h"

namespace platform {
namespace {

struct CookieWrites {
  int pending = 0;
  std::vector<std::function<void()>> waiting;
};

CookieWrites& cookieWrites() {
  static CookieWrites writes;
  return writes;
}

// Spelling is checked in the languages the user runs the desktop in.
void checkSpellingInUserLanguages() {
  std::vector<std::string> languages = spellCheckLanguages(g_get_language_names());
  if (languages.empty()) return;
  std::vector<const char*> list;
  for (const auto& language : languages) list.push_back(language.c_str());
  // The engine expects a null-terminated array. Its pointers borrow from `languages`, which has to
  // outlive the call below.
  list.push_back(nullptr);
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_set_spell_checking_enabled(context, TRUE);
  webkit_web_context_set_spell_checking_languages(context, list.data());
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

void WebSession::cookieWriteStarted() { ++cookieWrites().pending; }

void WebSession::cookieWriteFinished() {
  auto& writes = cookieWrites();
  if (--writes.pending > 0) return;
  // The queue is taken out before anything runs, so an action that queues another one or starts a
  // new cookie write cannot change the vector being iterated.
  auto waiting = std::move(writes.waiting);
  writes.waiting.clear();
  for (auto& action : waiting) guarded(action);
}

void WebSession::whenCookiesStored(std::function<void()> action) {
  auto& writes = cookieWrites();
  if (writes.pending > 0)
    writes.waiting.push_back(std::move(action));
  else
    action();
}

}  // namespace platform
