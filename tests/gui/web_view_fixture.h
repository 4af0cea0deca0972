#pragma once
// One web view in a window built from a layout, as the application builds it,
// with loopback servers at hand and every event of the view recorded.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestHome.h"
#include "platform/Dispatch.h"
#include "platform/Launcher.h"
#include "web/WebView.h"
#include "web_test_servers.h"

namespace webtest {

using Velunar::WebErrorStatus;
using Velunar::WebView;

// The ids are looked up again in SetUp(), and the VelunarWebView type has to be registered before
// this text is parsed.
inline constexpr char kLayout[] = R"(<interface>
  <object class="GtkWindow" id="window">
    <property name="default-width">800</property>
    <property name="default-height">600</property>
    <child><object class="VelunarWebView" id="TandemoWebView"/></child>
  </object>
</interface>)";

inline bool waitFor(const std::function<bool()>& done, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The blocking iteration below sleeps until some source fires; this tick wakes it every 20 ms,
  // so the condition and the deadline are checked even when nothing else happens.
  const guint tick = g_timeout_add(20, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!done() && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(tick);
  return done();
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// A window from a layout, as the application builds it, with every event of
// the view written to `events`.
class WebViewTest : public testing::Test {
 protected:
  // Everything the engine writes goes below a fresh home, set before the
  // toolkit starts; mail links and new windows are recorded, not launched.
  static void SetUpTestSuite() {
    home = std::make_unique<TestHome>();
    gtk_init();
    WebView::registerType();
    WebView::setUseMockCaptureDevices(true);
    platform::setUriLauncherForTesting([](const std::string& uri) { launchedUris.push_back(uri); });
    platform::setUnhandledErrorObserverForTesting(
        [](const std::string& message) { ADD_FAILURE() << "a handler threw: " << message; });
  }

  static void TearDownTestSuite() {
    platform::setUriLauncherForTesting(nullptr);
    platform::setUnhandledErrorObserverForTesting(nullptr);
    WebView::setUseMockCaptureDevices(false);
    home.reset();
  }

  void SetUp() override {
    launchedUris.clear();
    builder = gtk_builder_new_from_string(kLayout, -1);
    window = GTK_WINDOW(gtk_builder_get_object(builder, "window"));
    view = WebView(GTK_WIDGET(gtk_builder_get_object(builder, "TandemoWebView")));
    gtk_window_present(window);
    auto log = [this](std::string name) { return [this, name](WebView) { events.push_back(name); }; };
    subscriptions += view.events().loadStarted.subscribe(log("Starting"));
    subscriptions += view.events().loadCommitted.subscribe(log("Content"));
    subscriptions += view.events().loadFinished.subscribe(log("Completed"));
    subscriptions += view.events().loadFailed.subscribe(
        [this](WebView, WebErrorStatus status) { events.push_back("Failed:" + toString(status)); });
    subscriptions += view.events().scriptMessage.subscribe(log("ScriptNotify"));
    subscriptions += view.events().becameUnresponsive.subscribe(log("LongRunningScript"));
    subscriptions += view.events().unsupportedContent.subscribe(log("UnviewableContent"));
    subscriptions += view.events().unsupportedScheme.subscribe(log("UnsupportedScheme"));
    subscriptions += view.events().fullScreenElementChanged.subscribe([this](WebView sender) {
      events.push_back(sender.containsFullScreenElement() ? "FullScreen:on" : "FullScreen:off");
    });
  }

  void TearDown() override {
    // GTK holds a top-level window itself, so releasing the builder would not close it.
    gtk_window_destroy(window);
    g_object_unref(builder);
  }

  std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(http.port()) + path; }

  int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

  // Starts a navigation and waits until it has completed.
  bool completes(const std::function<void()>& navigate) {
    // Counted beforehand, so an earlier Completed cannot end the wait: with two in the list it
    // waits for a third.
    const int before = count("Completed");
    navigate();
    return waitFor([&] { return count("Completed") > before; });
  }

  bool load(const std::string& address) {
    return completes([&] { view.load(address); });
  }

  // The script's result, or "error: <message>".
  std::string js(const std::string& script) {
    std::optional<std::string> answer;
    view.evaluateJavaScript(script, [&](bool ok, std::string result) { answer = ok ? result : "error: " + result; });
    waitFor([&] { return answer.has_value(); });
    return answer.value_or("no answer");
  }

  static inline std::unique_ptr<TestHome> home;
  static inline std::vector<std::string> launchedUris;
  // New for each test, so its request log starts empty and its port is known before url() is used.
  HttpServer http;
  GtkBuilder* builder = nullptr;
  GtkWindow* window = nullptr;
  WebView view;
  std::vector<std::string> events;
  platform::Subscriptions subscriptions;
};

}  // namespace webtest
