#include "RunningApp.h"

#include <gtk/gtk.h>

#include <optional>
#include <stdexcept>

#include "app/Configuration.h"
#include "lock/ConnectPage.h"
#include "platform/MainLoop.h"
#include "platform/Window.h"

bool waitUntil(const std::function<bool()>& condition) {
  return platform::iterateUntil(condition, std::chrono::seconds(60));
}

RunningApp::RunningApp(int width, int height) {
  platform::initToolkit();
  Velunar::Configuration::current().serviceHost = demo_.host();
  gtk_window_set_default_size(platform::Window::Current().native(), width, height);
  app_ = std::make_unique<Velunar::App>();
  app_->OnLaunched({});
  if (!waitForMainPage()) throw std::runtime_error("the main page did not appear");
}

RunningApp::~RunningApp() = default;

platform::Frame& RunningApp::frame() const { return *platform::Window::Current().Content(); }

Velunar::MainPage* RunningApp::mainPage() const { return dynamic_cast<Velunar::MainPage*>(frame().Content()); }

Velunar::MainPage* RunningApp::waitForMainPage(const Velunar::MainPage* previous) {
  waitUntil([&] {
    Velunar::MainPage* page = mainPage();
    return page && page != previous && page->isShown() && page->ActualWidth() > 0;
  });
  Velunar::MainPage* page = mainPage();
  return page != previous ? page : nullptr;
}

Velunar::MainPage* RunningApp::restart() {
  Velunar::MainPage* previous = mainPage();
  app_.reset();
  app_ = std::make_unique<Velunar::App>();
  app_->OnLaunched({});
  frame().Navigate(Velunar::ConnectPage::Type());
  return waitForMainPage(previous);
}

std::string RunningApp::webColorScheme(Velunar::MainPage& page) {
  std::optional<std::string> state;
  page.TandemoWebView.evaluateJavaScript("demoState()", [&](bool ok, std::string result) {
    state = ok ? result : "";
  });
  if (!waitUntil([&] { return state.has_value(); })) return "no answer";
  for (const std::string scheme : {"dark", "light"})
    if (state->find("\"scheme\":\"" + scheme + "\"") != std::string::npos) return scheme;
  return "not loaded";
}
