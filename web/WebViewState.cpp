#include "web/WebViewState.h"

#include <gio/gio.h>
#include <glib/gi18n-lib.h>
#include <webkit/webkit.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Dispatch.h"
#include "platform/Launcher.h"
#include "platform/Timeline.h"
#include "web/Notifications.h"
#include "web/TopLevelPages.h"
#include "web/WebSession.h"

namespace Velunar {

unsigned WebViewState::navigationTimeoutMilliseconds = 30000;
bool WebViewState::mockCaptureDevices = false;

namespace {

// Never destroyed: views still finalize while the window, a static too, is
// destroyed at exit.
std::vector<WebKitWebView*>& liveViews() {
  static auto* live = new std::vector<WebKitWebView*>;
  return *live;
}

// A view of no page and no window, made only to start the web process early;
// the next application view takes its process over, and it goes.
GtkWidget* processStarter = nullptr;

struct VelunarWebView {
  WebKitWebView parent_instance;
  WebViewState* state;
};

struct VelunarWebViewClass {
  WebKitWebViewClass parent_class;
};

G_DEFINE_TYPE(VelunarWebView, velunar_web_view, WEBKIT_TYPE_WEB_VIEW)

// The network session is fixed at construction: a view that names none, as
// a layout's does, gets the application's instead of the engine's default.
// The engine gives a view the process of its related view: the first view
// takes over the process the process starter's view has started.
GObject* velunar_web_view_constructor(GType type, guint count, GObjectConstructParam* params) {
  GValue* session = nullptr;
  GValue* related = nullptr;
  for (guint i = 0; i < count; ++i) {
    if (g_str_equal(params[i].pspec->name, "network-session")) session = params[i].value;
    if (g_str_equal(params[i].pspec->name, "related-view")) related = params[i].value;
  }
  if (related && !g_value_get_object(related) && processStarter && !(session && g_value_get_object(session)))
    g_value_set_object(related, processStarter);
  else if (session && !g_value_get_object(session) && !(related && g_value_get_object(related)))
    g_value_set_object(session, WebSession::get());
  return G_OBJECT_CLASS(velunar_web_view_parent_class)->constructor(type, count, params);
}

void velunar_web_view_constructed(GObject* object) {
  G_OBJECT_CLASS(velunar_web_view_parent_class)->constructed(object);
  reinterpret_cast<VelunarWebView*>(object)->state = new WebViewState(WEBKIT_WEB_VIEW(object));
  if (processStarter) g_object_unref(std::exchange(processStarter, nullptr));
}

void velunar_web_view_finalize(GObject* object) {
  delete std::exchange(reinterpret_cast<VelunarWebView*>(object)->state, nullptr);
  G_OBJECT_CLASS(velunar_web_view_parent_class)->finalize(object);
}

void velunar_web_view_realize(GtkWidget* widget) {
  GTK_WIDGET_CLASS(velunar_web_view_parent_class)->realize(widget);
  platform::Timeline::mark("web-view-realized");
}

void velunar_web_view_class_init(VelunarWebViewClass* viewClass) {
  G_OBJECT_CLASS(viewClass)->constructor = velunar_web_view_constructor;
  G_OBJECT_CLASS(viewClass)->constructed = velunar_web_view_constructed;
  G_OBJECT_CLASS(viewClass)->finalize = velunar_web_view_finalize;
  GTK_WIDGET_CLASS(viewClass)->realize = velunar_web_view_realize;
}

void velunar_web_view_init(VelunarWebView*) {}

WebViewState& stateOf(gpointer self) { return *static_cast<WebViewState*>(self); }

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) { stateOf(self).loadChanged(event); }

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* failingUri, GError* error, gpointer self) {
  const char* domain = g_quark_to_string(error->domain);
  stateOf(self).loadFailed(failingUri, domain ? domain : "", error->code, 0);
  return TRUE;  // no engine error page: the application shows its own
}

gboolean onLoadFailedWithTlsErrors(WebKitWebView*, gchar* failingUri, GTlsCertificate*, GTlsCertificateFlags flags,
                                   gpointer self) {
  stateOf(self).loadFailed(failingUri, g_quark_to_string(G_TLS_ERROR), G_TLS_ERROR_BAD_CERTIFICATE, flags);
  return TRUE;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer self) {
  return stateOf(self).decidePolicy(decision, type);
}

gboolean onPermissionRequest(WebKitWebView*, WebKitPermissionRequest* request, gpointer self) {
  stateOf(self).permissionRequest(request);
  return TRUE;
}

// TRUE keeps the engine from making the whole window full screen: the
// application decides that itself.
gboolean onEnterFullScreen(WebKitWebView*, gpointer self) {
  stateOf(self).fullScreenChanged(true);
  return TRUE;
}

gboolean onLeaveFullScreen(WebKitWebView*, gpointer self) {
  stateOf(self).fullScreenChanged(false);
  return TRUE;
}

// window.open asks for a new view without a policy decision first.
GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer self) {
  stateOf(self).newWindowRequested(action);
  return nullptr;
}

bool worksHere(WebKitContextMenuAction action) {
  switch (action) {
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_GO_BACK:
    case WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD:
    case WEBKIT_CONTEXT_MENU_ACTION_STOP:
    case WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT:
      return false;
    default:
      return true;
  }
}

// The scheme of `uri` in lower case; "" when it has none.
std::string schemeOf(const char* uri) {
  const char* scheme = uri ? g_uri_peek_scheme(uri) : nullptr;
  return scheme ? scheme : "";
}

bool isOneOf(const std::string& scheme, std::initializer_list<std::string_view> schemes) {
  return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

// Addresses another program can open: not the page's own scripts or data,
// which live only inside this window.
bool canHandOver(const char* uri) {
  const std::string scheme = schemeOf(uri);
  return !scheme.empty() && !isOneOf(scheme, {"javascript", "blob", "data", "about", "file"});
}

void openLink(GSimpleAction*, GVariant* uri, gpointer) {
  platform::guarded([&] { platform::handOver(g_variant_get_string(uri, nullptr)); });
}

// Leaves in the page's context menu only what works in this window. The
// engine's items that open something in this or a new window, go back or
// forward, stop or inspect do nothing here (the window holds one page and
// makes no other); a link gets one item that hands it to the user's browser
// or mail program instead, which says so when it fails.
void offerWhatWorks(WebKitContextMenu* menu, WebKitHitTestResult* hit) {
  std::vector<WebKitContextMenuItem*> unused;
  for (GList* item = webkit_context_menu_get_items(menu); item; item = item->next) {
    auto* entry = WEBKIT_CONTEXT_MENU_ITEM(item->data);
    if (!worksHere(webkit_context_menu_item_get_stock_action(entry))) unused.push_back(entry);
  }
  for (WebKitContextMenuItem* entry : unused) webkit_context_menu_remove(menu, entry);

  const char* link = webkit_hit_test_result_context_is_link(hit) ? webkit_hit_test_result_get_link_uri(hit) : nullptr;
  if (!canHandOver(link)) return;
  GSimpleAction* action = g_simple_action_new("open-link", G_VARIANT_TYPE_STRING);
  g_signal_connect(action, "activate", G_CALLBACK(openLink), nullptr);
  webkit_context_menu_prepend(
      menu, webkit_context_menu_item_new_from_gaction(G_ACTION(action), _("Open Link"), g_variant_new_string(link)));
  g_object_unref(action);
}

gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult* hit, gpointer) {
  platform::guarded([&] { offerWhatWorks(menu, hit); });
  return FALSE;  // the engine shows what is left
}

void onResponsiveChanged(WebKitWebView*, GParamSpec*, gpointer self) { stateOf(self).responsivenessChanged(); }

void onTitleChanged(WebKitWebView*, GParamSpec*, gpointer self) {
  stateOf(self).raise(stateOf(self).events.titleChanged);
}

void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self) {
  stateOf(self).webProcessTerminated();
}

// The page's notifications go through the application, which knows about the lock.
gboolean onShowNotification(WebKitWebView*, WebKitNotification* notification, gpointer) {
  const char* title = webkit_notification_get_title(notification);
  const char* body = webkit_notification_get_body(notification);
  platform::guarded([&] { Notifications::send(title ? title : "", body ? body : ""); });
  return TRUE;
}

void onScriptMessage(WebKitUserContentManager*, JSCValue*, gpointer view) {
  auto& state = WebViewState::of(WEBKIT_WEB_VIEW(view));
  state.raise(state.events.scriptMessage);
}

// The user is asked for a password: the load waits for them, not for the server.
gboolean onAuthenticate(WebKitWebView*, WebKitAuthenticationRequest*, gpointer self) {
  stateOf(self).stopTimeout();
  return FALSE;
}

gboolean onNoAnswer(gpointer self) {
  stateOf(self).timedOut();
  return G_SOURCE_REMOVE;
}

// The web view hands a key press the page did not use back to the window, the
// same event once more. A Tab that has already taken the focus out of the page
// must not move it a second time, past the first control after the page.
struct TabDelivery {
  std::optional<guint32> time;
  GtkWidget* focus = nullptr;  // compared, never used
};

gboolean onWindowKeyPressed(GtkEventControllerKey* keys, guint keyval, guint, GdkModifierType, gpointer data) {
  if (keyval != GDK_KEY_Tab && keyval != GDK_KEY_ISO_Left_Tab && keyval != GDK_KEY_KP_Tab) return FALSE;
  auto* last = static_cast<TabDelivery*>(data);
  GtkWidget* window = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(keys));
  GtkWidget* focus = gtk_root_get_focus(GTK_ROOT(window));
  const guint32 time = gtk_event_controller_get_current_event_time(GTK_EVENT_CONTROLLER(keys));
  if (time == last->time) return focus != last->focus;
  *last = {time, focus};
  return FALSE;
}

void watchTabsOfRoot(GtkWidget* view) {
  GtkRoot* root = gtk_widget_get_root(view);
  constexpr char watchedKey[] = "velunar-tab-delivery-watched";
  if (!root || g_object_get_data(G_OBJECT(root), watchedKey)) return;
  g_object_set_data(G_OBJECT(root), watchedKey, GINT_TO_POINTER(1));
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect_data(
      keys, "key-pressed", G_CALLBACK(onWindowKeyPressed), new TabDelivery,
      [](gpointer data, GClosure*) { delete static_cast<TabDelivery*>(data); }, GConnectFlags(0));
  gtk_widget_add_controller(GTK_WIDGET(root), keys);
}

}  // namespace

GType WebViewState::type() { return velunar_web_view_get_type(); }

GtkWidget* WebViewState::create() { return GTK_WIDGET(g_object_new(type(), nullptr)); }

void WebViewState::startWebProcess() {
  if (processStarter) return;
  processStarter = GTK_WIDGET(g_object_ref_sink(g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", WebSession::get(), nullptr)));
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(processStarter), "about:blank");
}

WebViewState& WebViewState::of(WebKitWebView* view) {
  return *G_TYPE_CHECK_INSTANCE_CAST(view, type(), VelunarWebView)->state;
}

const std::vector<WebKitWebView*>& WebViewState::all() { return liveViews(); }

WebViewState::WebViewState(WebKitWebView* view) : view_(view) {
  liveViews().push_back(view);
  TopLevelPages::applyTo(view);
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  if (mockCaptureDevices) webkit_settings_set_enable_mock_capture_devices(settings, TRUE);

  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
  g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), this);
  g_signal_connect(view, "load-failed-with-tls-errors", G_CALLBACK(onLoadFailedWithTlsErrors), this);
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view, "permission-request", G_CALLBACK(onPermissionRequest), this);
  g_signal_connect(view, "create", G_CALLBACK(onCreate), this);
  g_signal_connect(view, "authenticate", G_CALLBACK(onAuthenticate), this);
  g_signal_connect(view, "enter-fullscreen", G_CALLBACK(onEnterFullScreen), this);
  g_signal_connect(view, "leave-fullscreen", G_CALLBACK(onLeaveFullScreen), this);
  g_signal_connect(view, "notify::is-web-process-responsive", G_CALLBACK(onResponsiveChanged), this);
  g_signal_connect(view, "notify::title", G_CALLBACK(onTitleChanged), this);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
  g_signal_connect(view, "show-notification", G_CALLBACK(onShowNotification), this);
  g_signal_connect(view, "context-menu", G_CALLBACK(onContextMenu), nullptr);

  // The engine keeps a text view of no size inside the web view for its key
  // bindings. As a Tab stop it would take the focus out of sight and keep it.
  for (GtkWidget* child = gtk_widget_get_first_child(GTK_WIDGET(view)); child;
       child = gtk_widget_get_next_sibling(child))
    if (GTK_IS_TEXT_VIEW(child)) gtk_widget_set_can_focus(child, FALSE);
  dropMotion_ = GTK_DROP_CONTROLLER_MOTION(gtk_drop_controller_motion_new());
  gtk_widget_add_controller(GTK_WIDGET(view), GTK_EVENT_CONTROLLER(dropMotion_));
  g_signal_connect(view, "notify::root",
                   G_CALLBACK(+[](GtkWidget* widget, GParamSpec*, gpointer) { watchTabsOfRoot(widget); }), nullptr);

  WebKitUserContentManager* scripts = webkit_web_view_get_user_content_manager(view);
  webkit_user_content_manager_register_script_message_handler(scripts, "notify", nullptr);
  g_signal_connect_object(scripts, "script-message-received::notify", G_CALLBACK(onScriptMessage), view,
                          GConnectFlags(0));
}

WebViewState::~WebViewState() {
  stopTimeout();
  auto& live = liveViews();
  live.erase(std::remove(live.begin(), live.end(), view_), live.end());
}

std::string WebViewState::currentUri() const {
  const char* uri = webkit_web_view_get_uri(view_);
  return uri ? uri : "";
}

void WebViewState::load(WebKitURIRequest* request, const std::optional<std::string>& userAgent) {
  lastLoad_ = {userAgent, std::shared_ptr<WebKitURIRequest>(WEBKIT_URI_REQUEST(g_object_ref(request)), g_object_unref)};
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  if (userAgent) {
    // A User-Agent header on the request is overwritten by the engine; the
    // view's own setting is what goes out, until the page is committed.
    if (!savedUserAgent_) savedUserAgent_ = webkit_settings_get_user_agent(settings);
    webkit_settings_set_user_agent(settings, userAgent->c_str());
    userAgentLoadStarted_ = false;
  } else if (savedUserAgent_) {
    // This load replaces one that was to go out with another user agent.
    webkit_settings_set_user_agent(settings, savedUserAgent_->c_str());
    savedUserAgent_.reset();
  }
  platform::Timeline::mark("load-started");
  webkit_web_view_load_request(view_, request);
}

void WebViewState::refresh() {
  if (failedUri_.empty()) {
    webkit_web_view_reload(view_);
    return;
  }
  // After a failure the view still holds the page before it: try the failed
  // address again, as it was asked for when the application asked for it.
  if (lastLoad_ && webkit_uri_request_get_uri(lastLoad_->request.get()) == failedUri_) {
    const LastLoad again = *lastLoad_;
    load(again.request.get(), again.userAgent);
    return;
  }
  WebKitURIRequest* request = webkit_uri_request_new(failedUri_.c_str());
  load(request, std::nullopt);
  g_object_unref(request);
}

void WebViewState::restoreUserAgent() {
  if (!savedUserAgent_ || !userAgentLoadStarted_) return;
  webkit_settings_set_user_agent(webkit_web_view_get_settings(view_), savedUserAgent_->c_str());
  savedUserAgent_.reset();
}

void WebViewState::startTimeout() {
  stopTimeout();
  timeoutSource_ = g_timeout_add(navigationTimeoutMilliseconds, onNoAnswer, this);
}

void WebViewState::timedOut() {
  // Stopping ends the load as cancelled; it is reported as a time-out.
  timeoutSource_ = 0;
  timedOut_ = true;
  webkit_web_view_stop_loading(view_);
}

void WebViewState::stopTimeout() {
  if (timeoutSource_) g_source_remove(timeoutSource_);
  timeoutSource_ = 0;
}

void WebViewState::loadChanged(int event) {
  switch (event) {
    case WEBKIT_LOAD_STARTED:
      if (navigating_) finishNavigation();
      navigating_ = true;
      timedOut_ = redirected_ = false;
      failure_.reset();
      httpStatus_ = 0;
      if (savedUserAgent_) userAgentLoadStarted_ = true;
      startedUri_ = currentUri();
      startTimeout();
      platform::Timeline::mark("page-requested");
      raise(events.loadStarted);
      break;
    case WEBKIT_LOAD_REDIRECTED:
      redirected_ = true;
      break;
    case WEBKIT_LOAD_COMMITTED:
      stopTimeout();
      restoreUserAgent();
      // A port on the engine's blocked list gets a blank page in place of the
      // address and no failure: the address was never reached.
      if (currentUri() == "about:blank" && startedUri_ != "about:blank") {
        failure_ = WebErrorStatus::CannotConnect;
        failedUri_ = startedUri_;
        break;
      }
      failedUri_.clear();
      raise(events.loadCommitted);
      break;
    case WEBKIT_LOAD_FINISHED:
      if (navigating_) finishNavigation();
      break;
    default:
      break;
  }
}

void WebViewState::finishNavigation() {
  stopTimeout();
  restoreUserAgent();
  navigating_ = false;
  std::optional<WebErrorStatus> status = failure_;
  if (!status && httpStatus_ >= 400) status = statusForHttpCode(httpStatus_);
  failure_.reset();
  httpStatus_ = 0;
  if (status) raise(events.loadFailed, *status);
  raise(events.loadFinished);
}

void WebViewState::loadFailed(const char* failingUri, const char* domain, int code, unsigned tlsFlags) {
  // A page that may not be the window's top-level page is no failure: the
  // page before it stays, and an address the user followed opens elsewhere.
  if (TopLevelPages::refused(domain, code)) {
    if (failingUri && followedUri_ == failingUri) platform::handOver(followedUri_);
    return;
  }
  // A page turned into a download is not a failed navigation.
  if (std::string_view(domain) == g_quark_to_string(WEBKIT_POLICY_ERROR) &&
      code == WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
    return;
  failedUri_ = failingUri ? failingUri : "";
  failure_ = timedOut_ ? WebErrorStatus::Timeout : statusForNetworkError(domain, code, tlsFlags, redirected_);
}

void WebViewState::webProcessTerminated() {
  // The page and its full-screen element are gone, and the engine may drop
  // the load without finishing it: end it here so that every started
  // navigation is completed.
  fullScreenChanged(false);
  if (!navigating_) {
    // A shown page died: the view is blank now. Say so as a failed load does;
    // Refresh loads the page again.
    raise(events.loadFailed, WebErrorStatus::WebProcessTerminated);
    return;
  }
  failure_ = WebErrorStatus::WebProcessTerminated;
  finishNavigation();
}

bool WebViewState::decidePolicy(WebKitPolicyDecision* decision, int type) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return decideResponse(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    newWindowRequested(action);
    return true;
  }
  if (handledElsewhere(action)) {
    webkit_policy_decision_ignore(decision);
    return true;
  }
  // A drop the page leaves alone makes the engine load what was dropped in place
  // of the page, as a browser does; this window keeps its page. The drop is still
  // on the view when the engine asks.
  if (gtk_drop_controller_motion_get_drop(dropMotion_)) {
    webkit_policy_decision_ignore(decision);
    return true;
  }
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri && webkit_navigation_action_is_user_gesture(action)) followedUri_ = uri;
  // The engine sends nothing for a navigation before its policy is decided:
  // deciding once the cookies being written are stored makes the request carry
  // them, and once the top-level rules are in place keeps the first page to them.
  g_object_ref(decision);
  TopLevelPages::whenReady([decision] {
    WebSession::whenCookiesStored([decision] {
      webkit_policy_decision_use(decision);
      g_object_unref(decision);
    });
  });
  return true;
}

void WebViewState::newWindowRequested(WebKitNavigationAction* action) {
  // This window holds one page; other pages open in the user's browser.
  if (handledElsewhere(action)) return;
  const std::string scheme = schemeOf(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
  if (isOneOf(scheme, {"http", "https"})) handOver(action);
}

bool WebViewState::handledElsewhere(WebKitNavigationAction* action) {
  const std::string scheme = schemeOf(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
  if (scheme.empty() || isOneOf(scheme, {"http", "https", "about", "data", "blob", "file"})) return false;
  raise(events.unsupportedScheme);
  handOver(action);
  return true;
}

// Only what the user asked for leaves the application: a page cannot start
// other programs on its own.
void WebViewState::handOver(WebKitNavigationAction* action) {
  if (webkit_navigation_action_is_user_gesture(action))
    platform::handOver(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
}

bool WebViewState::decideResponse(WebKitPolicyDecision* decision) {
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return false;
  httpStatus_ = webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(response));
  // An error answer is reported as such, never saved as a file.
  if (httpStatus_ >= 400 || webkit_response_policy_decision_is_mime_type_supported(response)) return false;
  raise(events.unsupportedContent);
  webkit_policy_decision_download(decision);
  return true;
}

void WebViewState::permissionRequest(WebKitPermissionRequest* request) {
  const char* uri = webkit_web_view_get_uri(view_);
  std::shared_ptr<WebKitPermissionRequest> held(WEBKIT_PERMISSION_REQUEST(g_object_ref(request)), g_object_unref);
  PermissionRequest permission(uri ? uri : "", ++lastPermissionId_, [held](bool allowed) {
    if (allowed)
      webkit_permission_request_allow(held.get());
    else
      webkit_permission_request_deny(held.get());
  });
  raise(events.permissionRequested, permission);
  if (!permission.isAnswered()) permission.deny();
}

void WebViewState::fullScreenChanged(bool contains) {
  if (containsFullScreenElement == contains) return;
  containsFullScreenElement = contains;
  raise(events.fullScreenElementChanged);
}

void WebViewState::responsivenessChanged() {
  if (!webkit_web_view_get_is_web_process_responsive(view_)) raise(events.becameUnresponsive);
}

}  // namespace Velunar
