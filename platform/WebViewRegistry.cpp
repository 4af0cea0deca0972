#include "platform/WebViewRegistry.h"

#include <webkit/webkit.h>

#include <algorithm>

namespace platform {
namespace {
// Never destroyed: views still finalize while the window, a static too, is
// destroyed at exit, and each one's weak reference comes here then.
std::vector<WebKitWebView*>& views() {
  static auto* live = new std::vector<WebKitWebView*>;
  return *live;
}

void forget(gpointer, GObject* finalized) {
  auto& live = views();
  live.erase(std::remove(live.begin(), live.end(), reinterpret_cast<WebKitWebView*>(finalized)), live.end());
}
}  // namespace

void WebViewRegistry::add(WebKitWebView* view) {
  views().push_back(view);
  g_object_weak_ref(G_OBJECT(view), forget, nullptr);
}

std::vector<WebKitWebView*> WebViewRegistry::all() { return views(); }

}  // namespace platform
