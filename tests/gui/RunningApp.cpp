/*
 * Launches the application inside the test process and finds its pages through the current
 * window's frame. The constructor waits for a main page and throws if none comes.
 */
#include "RunningApp.h"

#include <gtk/gtk.h>

#include <stdexcept>

#include "AppSession.h"
#include "settings/Configuration.h"
#include "platform/MainLoop.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"

RunningApp::RunningApp(const std::string& serviceHost, int width, int height) {
  platform::initToolkit();
  // The host and window size are set before OnLaunched, so the launch already finds them in place.
  Velunar::Configuration::current().serviceHost = serviceHost;
  gtk_window_set_default_size(platform::Window::Current().native(), width, height);
  app_ = std::make_unique<Velunar::App>();
  app_->OnLaunched({});
  if (!waitForMainPage()) throw std::runtime_error("the main page did not appear");
}

RunningApp::~RunningApp() = default;

platform::Frame& RunningApp::frame() const { return *platform::Window::Current().Content(); }

Velunar::MainPage* RunningApp::mainPage() const { return dynamic_cast<Velunar::MainPage*>(frame().Content()); }

Velunar::MainPage* RunningApp::waitForMainPage(const Velunar::MainPage* previous) const {
  AppSession::waitUntil([&] {
    Velunar::MainPage* page = mainPage();
    return page && page != previous && page->isShown() && page->ActualWidth() > 0;
  });
  Velunar::MainPage* page = mainPage();
  // A missing page gives nullptr whatever `previous` is, and so does a wait that ends with
  // `previous` still in the frame.
  return page != previous ? page : nullptr;
}

std::string RunningApp::webColorScheme(Velunar::MainPage& page) {
  return AppSession::evaluate(page.TandemoWebView, "demoState().then(state => JSON.parse(state).scheme)");
}
