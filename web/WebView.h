#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AsyncResult.h"
#include "platform/Event.h"
#include "platform/Subscription.h"
#include "web/WebErrorStatus.h"

typedef struct _GtkWidget GtkWidget;

namespace Velunar {

struct PageRequest {
  std::string method = "GET";
  std::string uri;
  std::vector<std::pair<std::string, std::string>> headers;
};

// A permission the page asks for. Whatever the handler leaves unanswered is
// denied by the web view once the handler returns, so no request hangs.
class PermissionRequest {
 public:
  PermissionRequest(std::string uri, std::uint32_t id, std::function<void(bool allowed)> answer)
      : uri_(std::move(uri)), id_(id), answer_(std::move(answer)) {}
  const std::string& uri() const { return uri_; }
  std::uint32_t id() const { return id_; }
  void allow() { answerOnce(true); }
  void deny() { answerOnce(false); }
  bool isAnswered() const { return !answer_; }

 private:
  void answerOnce(bool allowed) {
    if (auto answer = std::exchange(answer_, nullptr)) answer(allowed);
  }
  std::string uri_;
  std::uint32_t id_;
  std::function<void(bool)> answer_;
};

struct WebViewEvents;

// The hosted web view. All events arrive on the UI thread, through the
// unhandled-error guard.
class WebView {
 public:
  static bool isKindOf(GtkWidget* widget);
  WebView() = default;
  explicit WebView(GtkWidget* widget) : widget_(widget) {}
  explicit operator bool() const { return widget_ != nullptr; }
  GtkWidget* widget() const { return widget_; }
  // Layouts name the application's web view type ("VelunarWebView"); it must
  // be registered before they load. Views of that type, from a layout or from
  // create, use the application's network session.
  static void registerType();
  static WebView create();
  // Starts the engine's web process before the first view exists, for a hidden blank
  // page; the next view made shares that process instead of waiting for its own.
  static void startWebProcess();

  void setJavaScriptEnabled(bool value);
  // Both throw std::invalid_argument for a request that cannot be sent (no
  // absolute address, a method other than GET, a malformed header). A
  // navigation started right after WebSession::setCookie carries the cookie.
  void load(const std::string& uri);
  void load(const PageRequest& request);
  void reload();
  bool containsFullScreenElement() const;
  // The shown page's title; "" before a page has one.
  std::string title() const;
  // Scale of the page's content; 1 is its own size.
  void setZoomLevel(double level);
  double zoomLevel() const;
  std::string uri() const;
  // Runs a script in the page and answers its result as text: a string as it
  // is, undefined as "", anything else as JSON. The value of the last
  // statement counts, and a promise is awaited (on pages whose content policy
  // forbids eval, the promise itself is answered). `ok` is false with the
  // error message when the script throws. For tests and diagnostics, never
  // fed to the page's own logic.
  void evaluateJavaScript(const std::string& script, std::function<void(bool ok, std::string result)> done);

  // Clears every kind of website data of the application's web views. Fails,
  // naming the sites and the folder, when any of it is still there afterwards.
  static void clearWebsiteData(std::function<void(platform::AsyncResult<void>)> done);
  // Takes every web view of the application, shown or not, to a blank page, so
  // that no page is left alive to write its data again; `done` runs on the UI
  // thread once each has got there. The pages' unload handlers run first.
  static void unloadAll(std::function<void()> done);
  // Trusts exactly this certificate for this host, and for no other (self-hosted and
  // test services). Throws std::invalid_argument when the text holds no certificate.
  static void allowCertificateForHost(const std::string& certificatePem, const std::string& host);
  // Pages from these addresses' origins may show notifications without asking
  // first (asking needs the user's click in the page, at every start). Set before
  // the first web view loads.
  static void allowNotificationsFrom(const std::vector<std::string>& addresses);
  // The top-level page of every web view stays on addresses that match one of
  // `patterns` (anchored regular expressions over the engine's normalized
  // addresses); frames load anything. The engine refuses any other top-level
  // page before asking its server: the page before it stays, no failure is
  // raised, and an address the user followed goes to the desktop's browser.
  // Set before the first web view loads.
  static void keepTopLevelPagesOn(const std::vector<std::string>& patterns);

  // A load without an answer for this long ends with WebErrorStatus::Timeout
  // (30 s unless changed; tests shorten it).
  static void setNavigationTimeout(unsigned milliseconds);
  // Fake camera and microphone, for tests of media permission requests; takes
  // effect for web views created afterwards.
  static void setUseMockCaptureDevices(bool value);

  // What this view raises (it must have a widget).
  WebViewEvents& events() const;

 private:
  GtkWidget* widget_ = nullptr;
};

// Each subscription adds a handler; handlers run in the order they were added.
// Every navigation that starts raises loadStarted, loadCommitted once
// the answer arrives, loadFailed if it failed (also for an HTTP error
// status, while the server's page shows) and always loadFinished last.
// When the page's engine process dies with no navigation running,
// loadFailed(WebProcessTerminated) comes alone.
struct WebViewEvents {
  platform::Event<WebView> loadStarted, loadCommitted, loadFinished, scriptMessage,
      becameUnresponsive, unsupportedContent, unsupportedScheme,
      fullScreenElementChanged, titleChanged;
  platform::Event<WebView, WebErrorStatus> loadFailed;
  platform::Event<WebView, PermissionRequest&> permissionRequested;
};

}  // namespace Velunar
