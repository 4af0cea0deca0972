#include "AppSession.h"

#include <iostream>
#include <stdexcept>

#include "platform/MainLoop.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"

AppSession::AppSession(const std::string& serviceHost, Velunar::DeviceFamilyOverride family,
                       const std::function<void()>& beforeLaunch)
    : home_(std::make_unique<TestHome>()) {
  platform::initToolkit();
  if (beforeLaunch) beforeLaunch();
  Velunar::Configuration::current().serviceHost = serviceHost;
  Velunar::Configuration::current().deviceFamily = family;
  app_ = std::make_unique<Velunar::App>();
  app_->OnLaunched(platform::LaunchActivatedEventArgs{});
}

AppSession::~AppSession() = default;

platform::Frame& AppSession::frame() {
  platform::Frame* frame = platform::Window::Current().Content();
  if (!frame) throw std::logic_error("The application has no frame yet");
  return *frame;
}

Velunar::MainPage* AppSession::waitForLoadedMainPage() {
  Velunar::MainPage* main = nullptr;
  waitUntil([&] { return (main = page<Velunar::MainPage>()) != nullptr; });
  if (!main) return nullptr;
  std::string state;
  const bool loaded = waitUntil([&] {
    // The document the address names, not the blank one a web view starts with.
    state = evaluate(main->TandemoWebView, "document.readyState + ' ' + document.URL");
    const std::string address = main->TandemoWebView.Source();
    return !main->WebLoadingRing.IsActive() && !address.empty() && state == "complete " + address;
  });
  if (!loaded)
    std::cerr << "The main page did not finish loading: ring " << main->WebLoadingRing.IsActive() << ", address '"
              << main->TandemoWebView.Source() << "', document " << state << "\n";
  return loaded ? main : nullptr;
}

bool AppSession::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  return platform::iterateUntil(condition, deadline);
}

std::string AppSession::evaluate(platform::WebView view, const std::string& script) {
  bool done = false;
  std::string result;
  view.evaluateJavaScript(script, [&](bool ok, std::string text) {
    result = ok ? std::move(text) : "error: " + text;
    done = true;
  });
  waitUntil([&] { return done; });
  return result;
}
