// Taking every web view to a blank page before website data is cleared.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "AppSession.h"
#include "DemoService.h"
#include "TestHome.h"
#include "support/MainLoop.h"
#include "support/Toolkit.h"
#include "web/WebView.h"

using Velunar::WebView;

namespace {

// A web view from a layout, in a window, as the application builds it.
class WebViewUnload : public testing::Test {
 protected:
  void SetUp() override {
    platform::initToolkit();
    WebView::registerType();
    builder = gtk_builder_new_from_string(R"(<interface>
      <object class="GtkWindow" id="window">
        <property name="default-width">800</property>
        <property name="default-height">600</property>
        <child><object class="VelunarWebView" id="view"/></child>
      </object></interface>)", -1);
    window = GTK_WINDOW(gtk_builder_get_object(builder, "window"));
    view = WebView(GTK_WIDGET(gtk_builder_get_object(builder, "view")));
    g_object_ref(view.widget());
    completions = view.events().loadFinished.subscribe([this](WebView) { ++completed; });
    gtk_window_present(window);
  }
  void TearDown() override {
    gtk_window_destroy(window);
    g_object_unref(view.widget());
    g_object_unref(builder);
  }

  // Loads the demo client and waits until it has left its markers; answers what it found at load.
  std::string openDemo() {
    const int before = completed;
    view.load("http://" + demo.hostAndPort() + "/");
    if (!platform::iterateUntil([&] { return completed > before; }, std::chrono::seconds(30))) return "not loaded";
    return AppSession::evaluate(view, "demoState().then(s => JSON.stringify(JSON.parse(s).atLoad))");
  }

  bool unloadAll() {
    bool done = false;
    WebView::unloadAll([&] { done = true; });
    EXPECT_FALSE(done) << "answered inside the call";
    return platform::iterateUntil([&] { return done; }, std::chrono::seconds(30));
  }

  TestHome home;
  DemoService demo;
  GtkBuilder* builder = nullptr;
  GtkWindow* window = nullptr;
  WebView view;
  int completed = 0;
  platform::Subscription completions;
};

// A cached page's view is out of the window: it is unloaded all the same, its
// unload handlers run, and what they write is stored before the answer.
TEST_F(WebViewUnload, UnloadsViewsOutOfTheWindowAfterTheirUnloadHandlers) {
  ASSERT_EQ(openDemo(), R"({"cookie":"","local":null,"unload":null,"idb":null})");
  gtk_window_set_child(window, nullptr);
  ASSERT_TRUE(unloadAll());
  EXPECT_EQ(view.uri(), "about:blank");

  gtk_window_set_child(window, view.widget());
  const std::string found = openDemo();
  EXPECT_NE(found.find(R"("unload":"unload-1")"), std::string::npos) << found;
  EXPECT_NE(found.find(R"("local":"local-1")"), std::string::npos) << found;
}

// A page that never lets go is ended with its web process.
TEST_F(WebViewUnload, APageThatHangsInItsUnloadHandlerIsEnded) {
  ASSERT_NE(openDemo(), "not loaded");
  AppSession::evaluate(view, "addEventListener('pagehide', () => { for (;;) {} }); true");
  EXPECT_TRUE(unloadAll());
}

TEST_F(WebViewUnload, AnswersWithNoPageLoaded) { EXPECT_TRUE(unloadAll()); }

}  // namespace
