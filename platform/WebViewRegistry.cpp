#include "platform/WebViewRegistry.h"

#include <webkit/webkit.h>

#include <algorithm>

namespace platform {
namespace {
std::vector<WebKitWebView*>& views() {
  static std::vector<WebKitWebView*> live;
  return live;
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
