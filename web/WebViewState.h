#pragma once
#include <glib-object.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Event.h"
#include "web/WebView.h"

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitURIRequest WebKitURIRequest;
typedef struct _WebKitPolicyDecision WebKitPolicyDecision;
typedef struct _WebKitPermissionRequest WebKitPermissionRequest;
typedef struct _WebKitNavigationAction WebKitNavigationAction;
typedef struct _GtkDropControllerMotion GtkDropControllerMotion;

namespace Velunar {

// What one web view widget carries for its handles: the application's event
// handlers and the engine policy that turns the engine's signals into them.
// The widget is the application's subclass of the engine's view ("VelunarWebView"
// in layouts), made with the application's network session; its state is part
// of it from construction on and dies with it.
class WebViewState {
 public:
  // Registers the widget type, so that layouts can name it.
  static GType type();
  static GtkWidget* create();
  // See WebView::startWebProcess.
  static void startWebProcess();
  // The state of `view`, a widget of that type.
  static WebViewState& of(WebKitWebView* view);
  // Every such view that still exists, shown or not (a cached page's view is
  // out of the window but alive).
  static const std::vector<WebKitWebView*>& all();

  // Loads `request`; with a `userAgent`, that request goes out with it.
  void load(WebKitURIRequest* request, const std::optional<std::string>& userAgent);
  // Reloads the page, or retries the address whose load failed last.
  void refresh();

  WebViewEvents events;

  bool containsFullScreenElement = false;

  // Test switches, read when a view is set up or a load starts.
  static unsigned navigationTimeoutMilliseconds;
  static bool mockCaptureDevices;

  explicit WebViewState(WebKitWebView* view);
  ~WebViewState();
  WebViewState(const WebViewState&) = delete;
  WebViewState& operator=(const WebViewState&) = delete;

  // Engine signal handlers (C callbacks forward here).
  void loadChanged(int event);
  void loadFailed(const char* failingUri, const char* domain, int code, unsigned tlsFlags);
  bool decidePolicy(WebKitPolicyDecision* decision, int type);
  void permissionRequest(WebKitPermissionRequest* request);
  void newWindowRequested(WebKitNavigationAction* action);
  void fullScreenChanged(bool contains);
  void responsivenessChanged();
  void timedOut();
  void stopTimeout();
  void webProcessTerminated();

  // Raises `event` with this view as its sender.
  template <typename... Args>
  void raise(platform::Event<WebView, Args...>& event, std::type_identity_t<Args>... args) {
    event.raise(WebView(reinterpret_cast<GtkWidget*>(view_)), args...);
  }

 private:
  void startTimeout();
  void restoreUserAgent();
  void finishNavigation();
  bool decideResponse(WebKitPolicyDecision* decision);
  // Raises UnsupportedUriSchemeIdentified and hands the address to the desktop
  // when the engine cannot load its scheme; answers whether it did.
  bool handledElsewhere(WebKitNavigationAction* action);
  void handOver(WebKitNavigationAction* action);

  std::string currentUri() const;

  WebKitWebView* view_;
  bool navigating_ = false;
  bool timedOut_ = false;
  bool redirected_ = false;
  std::optional<WebErrorStatus> failure_;
  unsigned httpStatus_ = 0;
  unsigned timeoutSource_ = 0;
  std::optional<std::string> savedUserAgent_;
  struct LastLoad {
    std::optional<std::string> userAgent;
    std::shared_ptr<WebKitURIRequest> request;
  };
  std::optional<LastLoad> lastLoad_;  // the application's last request
  std::string failedUri_;             // the address of a failed load not yet replaced by a page
  std::string startedUri_;            // the address the current navigation set out for
  bool userAgentLoadStarted_ = false;
  std::string followedUri_;  // the address of the last navigation the user asked for
  std::uint32_t lastPermissionId_ = 0;
  GtkDropControllerMotion* dropMotion_;  // the view's, telling a drop on it
};

}  // namespace Velunar
