#include "web/WebView.h"

#include <libsoup/soup.h>
#include <webkit/webkit.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/Dispatch.h"
#include "web/TopLevelPages.h"
#include "web/WebSession.h"
#include "web/WebViewState.h"

namespace Velunar {
namespace {

WebKitWebView* engine(GtkWidget* widget) { return widget ? WEBKIT_WEB_VIEW(widget) : nullptr; }

void requireAbsolute(const std::string& uri) {
  if (uri.empty() || !g_uri_is_valid(uri.c_str(), G_URI_FLAGS_NONE, nullptr))
    throw std::invalid_argument("\"" + uri + "\" is not an absolute address.");
}

bool isHeaderValue(const std::string& value) {
  for (unsigned char c : value)
    if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
  return true;
}

// Starts at once, so that the engine's processes start too; the request
// itself waits for pending cookie writes (see WebViewState::decidePolicy).
void startLoad(WebKitWebView* view, WebKitURIRequest* request, const std::optional<std::string>& userAgent) {
  WebViewState::of(view).load(request, userAgent);
  g_object_unref(request);
}

std::string textOf(JSCValue* value) {
  if (jsc_value_is_undefined(value)) return "";
  char* text = jsc_value_is_string(value) ? nullptr : jsc_value_to_json(value, 0);
  if (!text) text = jsc_value_to_string(value);
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

using ScriptDone = std::function<void(bool ok, std::string result)>;

struct ScriptCall {
  std::string script;
  ScriptDone done;
};

void finishScript(ScriptDone& done, JSCValue* value, GError* error) {
  const bool ok = value != nullptr;
  const std::string text = ok ? textOf(value) : std::string(error ? error->message : "");
  if (value) g_object_unref(value);
  if (error) g_error_free(error);
  platform::guarded([&] { done(ok, text); });
}

void plainScriptFinished(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  finishScript(call->done, value, error);
}

void awaitedScriptFinished(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  // A page whose content policy forbids eval refused before running anything:
  // run the script directly, without awaiting a promise it may answer.
  if (!value && error && g_strstr_len(error->message, -1, "EvalError")) {
    g_error_free(error);
    const std::string script = call->script;
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(view), script.c_str(), -1, nullptr, nullptr, nullptr,
                                        plainScriptFinished, call.release());
    return;
  }
  finishScript(call->done, value, error);
}

using ClearDone = std::function<void(platform::AsyncResult<void>)>;

void finishClearing(std::unique_ptr<ClearDone> done, const std::string& failure) {
  auto outcome = failure.empty()
                     ? platform::AsyncResult<void>::success()
                     : platform::AsyncResult<void>::failure(std::make_exception_ptr(std::runtime_error(failure)));
  platform::guarded([&] { (*done)(std::move(outcome)); });
}

void dataLeftFetched(GObject* manager, GAsyncResult* result, gpointer data) {
  std::unique_ptr<ClearDone> done(static_cast<ClearDone*>(data));
  auto* dataManager = WEBKIT_WEBSITE_DATA_MANAGER(manager);
  GError* error = nullptr;
  GList* left = webkit_website_data_manager_fetch_finish(dataManager, result, &error);
  std::string sites;
  for (GList* item = left; item; item = item->next) {
    if (!sites.empty()) sites += ", ";
    sites += webkit_website_data_get_name(static_cast<WebKitWebsiteData*>(item->data));
  }
  g_list_free_full(left, reinterpret_cast<GDestroyNotify>(webkit_website_data_unref));
  std::string failure;
  if (error) {
    failure = error->message;
    g_error_free(error);
  } else if (!sites.empty()) {
    failure = "The data of " + sites + " is still in " +
              webkit_website_data_manager_get_base_data_directory(dataManager) + ".";
  }
  finishClearing(std::move(done), failure);
}

void dataCleared(GObject* manager, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  if (!webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(manager), result, &error)) {
    const std::string failure = error->message;
    g_error_free(error);
    finishClearing(std::unique_ptr<ClearDone>(static_cast<ClearDone*>(data)), failure);
    return;
  }
  // The engine answers success even for files it could not remove: what it still finds tells.
  webkit_website_data_manager_fetch(WEBKIT_WEBSITE_DATA_MANAGER(manager), WEBKIT_WEBSITE_DATA_ALL, nullptr,
                                    dataLeftFetched, data);
}

// Unloading the pages of every web view before their data is cleared.
// A page that does not let go (a script that never ends, a leave-page prompt
// nobody sees) is ended with its web process.
constexpr unsigned UNLOAD_DEADLINE_SECONDS = 5;

struct Countdown {
  std::size_t left;
  std::function<void()> done;
  void one() {
    if (--left == 0 && done) platform::guarded(done);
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

void endUnload(Unload* unload) {
  g_signal_handler_disconnect(unload->view, unload->loadHandler);
  g_signal_handler_disconnect(unload->view, unload->terminatedHandler);
  if (unload->deadline) g_source_remove(unload->deadline);
  webkit_settings_set_enable_page_cache(webkit_web_view_get_settings(unload->view), unload->pageCache);
  // Let go of the view from the loop, not from inside one of its own signals.
  g_idle_add_full(
      G_PRIORITY_DEFAULT, [](gpointer) { return gboolean(G_SOURCE_REMOVE); }, unload->view, g_object_unref);
  auto countdown = unload->countdown;
  delete unload;
  countdown->one();
}

void blankPageLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* unload = static_cast<Unload*>(data);
  // A load that the blank page superseded finishes too; only the blank page's own finish counts.
  if (event == WEBKIT_LOAD_COMMITTED && g_strcmp0(webkit_web_view_get_uri(view), "about:blank") == 0)
    unload->committed = true;
  else if (event == WEBKIT_LOAD_FINISHED && unload->committed)
    endUnload(unload);
}

void unloadingProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  endUnload(static_cast<Unload*>(data));
}

gboolean deadlinePassed(gpointer data) {
  auto* unload = static_cast<Unload*>(data);
  unload->deadline = 0;
  // Raises web-process-terminated, which finishes the unload.
  webkit_web_view_terminate_web_process(unload->view);
  return G_SOURCE_REMOVE;
}

}  // namespace

bool WebView::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, WebViewState::type()); }

void WebView::registerType() { g_type_ensure(WebViewState::type()); }

WebView WebView::create() { return WebView(WebViewState::create()); }

void WebView::startWebProcess() { WebViewState::startWebProcess(); }

void WebView::setNavigationTimeout(unsigned milliseconds) {
  WebViewState::navigationTimeoutMilliseconds = milliseconds;
}

void WebView::setUseMockCaptureDevices(bool value) { WebViewState::mockCaptureDevices = value; }

void WebView::setJavaScriptEnabled(bool value) {
  if (auto* view = engine(widget_)) webkit_settings_set_enable_javascript(webkit_web_view_get_settings(view), value);
}

void WebView::load(const std::string& uri) {
  requireAbsolute(uri);
  if (auto* view = engine(widget_)) startLoad(view, webkit_uri_request_new(uri.c_str()), std::nullopt);
}

void WebView::load(const PageRequest& request) {
  requireAbsolute(request.uri);
  // The engine has no way to send another method or a body with a page load.
  if (g_ascii_strcasecmp(request.method.c_str(), "GET") != 0)
    throw std::invalid_argument("The request method \"" + request.method + "\" is not supported for a page.");
  std::optional<std::string> userAgent;
  for (const auto& [name, value] : request.headers) {
    if (!WebSession::isToken(name)) throw std::invalid_argument("\"" + name + "\" is not a valid header name.");
    if (!isHeaderValue(value)) throw std::invalid_argument("The value of header " + name + " is not valid.");
    if (g_ascii_strcasecmp(name.c_str(), "User-Agent") == 0) userAgent = value;
  }
  auto* view = engine(widget_);
  if (!view) return;
  WebKitURIRequest* uriRequest = webkit_uri_request_new(request.uri.c_str());
  SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(uriRequest);
  for (const auto& [name, value] : request.headers)
    if (g_ascii_strcasecmp(name.c_str(), "User-Agent") != 0)
      soup_message_headers_append(headers, name.c_str(), value.c_str());
  startLoad(view, uriRequest, userAgent);
}

void WebView::reload() {
  if (auto* view = engine(widget_)) WebViewState::of(view).refresh();
}

bool WebView::containsFullScreenElement() const {
  auto* view = engine(widget_);
  return view && WebViewState::of(view).containsFullScreenElement;
}

std::string WebView::title() const {
  auto* view = engine(widget_);
  const char* title = view ? webkit_web_view_get_title(view) : nullptr;
  return title ? title : "";
}

void WebView::setZoomLevel(double level) {
  if (auto* view = engine(widget_)) webkit_web_view_set_zoom_level(view, level);
}

double WebView::zoomLevel() const {
  auto* view = engine(widget_);
  return view ? webkit_web_view_get_zoom_level(view) : 1.0;
}

std::string WebView::uri() const {
  auto* view = engine(widget_);
  const char* uri = view ? webkit_web_view_get_uri(view) : nullptr;
  return uri ? uri : "";
}

void WebView::evaluateJavaScript(const std::string& script, std::function<void(bool ok, std::string result)> done) {
  auto* view = engine(widget_);
  if (!view) {
    platform::guarded([&] { done(false, "There is no web view."); });
    return;
  }
  // Evaluated as a whole script (its last statement's value), and a promise
  // is awaited, so async page functions answer their settled value.
  GVariantDict arguments;
  g_variant_dict_init(&arguments, nullptr);
  g_variant_dict_insert(&arguments, "script", "s", script.c_str());
  webkit_web_view_call_async_javascript_function(view, "return await (0, eval)(script);", -1,
                                                 g_variant_dict_end(&arguments), nullptr, nullptr, nullptr,
                                                 awaitedScriptFinished, new ScriptCall{script, std::move(done)});
}

void WebView::unloadAll(std::function<void()> done) {
  const auto views = WebViewState::all();
  auto countdown = std::make_shared<Countdown>(Countdown{views.size() + 1, std::move(done)});
  for (WebKitWebView* view : views) {
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    auto* unload =
        new Unload{WEBKIT_WEB_VIEW(g_object_ref(view)), webkit_settings_get_enable_page_cache(settings), countdown};
    unload->loadHandler = g_signal_connect(view, "load-changed", G_CALLBACK(blankPageLoadChanged), unload);
    unload->terminatedHandler =
        g_signal_connect(view, "web-process-terminated", G_CALLBACK(unloadingProcessTerminated), unload);
    unload->deadline = g_timeout_add_seconds(UNLOAD_DEADLINE_SECONDS, deadlinePassed, unload);
    // Kept for going back, the page would stay alive in memory.
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_web_view_load_uri(view, "about:blank");
  }
  // Without any view, `done` still runs later, never inside this call.
  platform::runLater(0, [countdown] { countdown->one(); });
}

void WebView::clearWebsiteData(std::function<void(platform::AsyncResult<void>)> done) {
  WebKitWebsiteDataManager* manager = webkit_network_session_get_website_data_manager(WebSession::get());
  webkit_website_data_manager_clear(manager, WEBKIT_WEBSITE_DATA_ALL, 0, nullptr, dataCleared,
                                    new ClearDone(std::move(done)));
}

void WebView::allowCertificateForHost(const std::string& certificatePem, const std::string& host) {
  if (host.empty()) throw std::invalid_argument("A certificate can only be trusted for a named host.");
  GError* error = nullptr;
  GTlsCertificate* certificate =
      g_tls_certificate_new_from_pem(certificatePem.c_str(), static_cast<gssize>(certificatePem.size()), &error);
  if (!certificate) {
    std::string message = error->message;
    g_error_free(error);
    throw std::invalid_argument("The certificate cannot be read: " + message);
  }
  webkit_network_session_allow_tls_certificate_for_host(WebSession::get(), certificate, host.c_str());
  g_object_unref(certificate);
}

void WebView::keepTopLevelPagesOn(const std::vector<std::string>& patterns) { TopLevelPages::keepOn(patterns); }

void WebView::allowNotificationsFrom(const std::vector<std::string>& addresses) {
  static std::vector<std::string> allowed;
  static const bool connected = [] {
    g_signal_connect(webkit_web_context_get_default(), "initialize-notification-permissions",
                     G_CALLBACK(+[](WebKitWebContext* context, gpointer) {
                       GList* origins = nullptr;
                       for (const auto& address : allowed)
                         origins = g_list_prepend(origins, webkit_security_origin_new_for_uri(address.c_str()));
                       webkit_web_context_initialize_notification_permissions(context, origins, nullptr);
                       g_list_free_full(origins, GDestroyNotify(webkit_security_origin_unref));
                     }),
                     nullptr);
    return true;
  }();
  (void)connected;
  allowed = addresses;
}

WebViewEvents& WebView::events() const { return WebViewState::of(engine(widget_)).events; }

}  // namespace Velunar
