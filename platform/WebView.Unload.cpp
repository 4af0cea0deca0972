// Unloading the pages of every web view before their data is cleared.
#include <webkit/webkit.h>

#include <memory>

#include "platform/Dispatch.h"
#include "platform/WebView.h"
#include "platform/WebViewRegistry.h"

namespace platform {
namespace {

// A page that does not let go (a script that never ends, a leave-page prompt
// nobody sees) is ended with its web process.
constexpr unsigned UNLOAD_DEADLINE_SECONDS = 5;

struct Countdown {
  std::size_t left;
  std::function<void()> done;
  void one() {
    if (--left == 0 && done) guarded(done);
  }
};

// One web view on its way to the blank page.
struct Unload {
  WebKitWebView* view;
  gboolean pageCache;
  std::shared_ptr<Countdown> countdown;
  bool committed = false;
  gulong loadHandler = 0;
  gulong terminatedHandler = 0;
  guint deadline = 0;
};

void finish(Unload* unload) {
  g_signal_handler_disconnect(unload->view, unload->loadHandler);
  g_signal_handler_disconnect(unload->view, unload->terminatedHandler);
  if (unload->deadline) g_source_remove(unload->deadline);
  webkit_settings_set_enable_page_cache(webkit_web_view_get_settings(unload->view), unload->pageCache);
  // Let go of the view from the loop, not from inside one of its own signals.
  g_idle_add_full(G_PRIORITY_DEFAULT, [](gpointer) { return gboolean(G_SOURCE_REMOVE); }, unload->view, g_object_unref);
  auto countdown = unload->countdown;
  delete unload;
  countdown->one();
}

void loadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* unload = static_cast<Unload*>(data);
  // A load that the blank page superseded finishes too; only the blank page's own finish counts.
  if (event == WEBKIT_LOAD_COMMITTED && g_strcmp0(webkit_web_view_get_uri(view), "about:blank") == 0)
    unload->committed = true;
  else if (event == WEBKIT_LOAD_FINISHED && unload->committed)
    finish(unload);
}

void webProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  finish(static_cast<Unload*>(data));
}

gboolean deadlinePassed(gpointer data) {
  auto* unload = static_cast<Unload*>(data);
  unload->deadline = 0;
  // Raises web-process-terminated, which finishes the unload.
  webkit_web_view_terminate_web_process(unload->view);
  return G_SOURCE_REMOVE;
}

}  // namespace

void WebView::UnloadAllAsync(std::function<void()> done) {
  const auto views = WebViewRegistry::all();
  auto countdown = std::make_shared<Countdown>(Countdown{views.size() + 1, std::move(done)});
  for (WebKitWebView* view : views) {
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    auto* unload = new Unload{WEBKIT_WEB_VIEW(g_object_ref(view)), webkit_settings_get_enable_page_cache(settings),
                              countdown};
    unload->loadHandler = g_signal_connect(view, "load-changed", G_CALLBACK(loadChanged), unload);
    unload->terminatedHandler = g_signal_connect(view, "web-process-terminated", G_CALLBACK(webProcessTerminated), unload);
    unload->deadline = g_timeout_add_seconds(UNLOAD_DEADLINE_SECONDS, deadlinePassed, unload);
    // Kept for going back, the page would stay alive in memory.
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_web_view_load_uri(view, "about:blank");
  }
  // Without any view, `done` still runs later, never inside this call.
  runLater(0, [countdown] { countdown->one(); });
}

}  // namespace platform
