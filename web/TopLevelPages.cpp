#include "web/TopLevelPages.h"

#include <webkit/webkit.h>

#include <string_view>
#include <utility>

#include "web/WebViewState.h"

namespace Velunar {
namespace {

// The engine's error for a load its content rules blocked (no name in its enum).
constexpr int kBlockedByContentRules = 104;

struct Rules {
  bool pending = false;
  WebKitUserContentFilter* filter = nullptr;  // kept for views created later
  std::vector<std::function<void()>> waiting;
};

Rules& rules() {
  static Rules rules;
  return rules;
}

std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Every top-level document is blocked, then the named addresses are let through.
std::string ruleList(const std::vector<std::string>& patterns) {
  const std::string topDocuments = R"("resource-type":["document"],"load-context":["top-frame"])";
  std::string json = R"([{"trigger":{"url-filter":".*",)" + topDocuments + R"(},"action":{"type":"block"}})";
  for (const auto& pattern : patterns)
    json += R"(,{"trigger":{"url-filter":)" + jsonString(pattern) + "," + topDocuments +
            R"(},"action":{"type":"ignore-previous-rules"}})";
  return json + "]";
}

void compiled(GObject* store, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  Rules& state = rules();
  state.filter = webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
  g_object_unref(store);
  if (!state.filter) {
    // Pages still load; only the top-level limit is missing.
    g_warning("The rules for top-level pages could not be compiled: %s", error->message);
    g_error_free(error);
  }
  for (WebKitWebView* view : WebViewState::all()) TopLevelPages::applyTo(view);
  state.pending = false;
  for (auto& action : std::exchange(state.waiting, {})) action();
}

}  // namespace

void TopLevelPages::keepOn(const std::vector<std::string>& patterns) {
  Rules& state = rules();
  state.pending = true;
  const std::string folder = std::string(g_get_user_cache_dir()) + "/velunar/content-rules";
  WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(folder.c_str());
  const std::string json = ruleList(patterns);
  GBytes* source = g_bytes_new(json.data(), json.size());
  webkit_user_content_filter_store_save(store, "top-level-pages", source, nullptr, compiled, nullptr);
  g_bytes_unref(source);
}

void TopLevelPages::applyTo(WebKitWebView* view) {
  if (WebKitUserContentFilter* filter = rules().filter)
    webkit_user_content_manager_add_filter(webkit_web_view_get_user_content_manager(view), filter);
}

void TopLevelPages::whenReady(std::function<void()> action) {
  Rules& state = rules();
  if (state.pending)
    state.waiting.push_back(std::move(action));
  else
    action();
}

bool TopLevelPages::refused(const char* domain, int code) {
  return code == kBlockedByContentRules && std::string_view(domain) == g_quark_to_string(WEBKIT_POLICY_ERROR);
}

}  // namespace Velunar
