#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "TestHome.h"
#include "app/App.h"
#include "settings/Configuration.h"
#include "platform/Frame.h"
#include "platform/WebView.h"
#include "ui/MainPage.h"

// The real application in this test process: a fresh home, the toolkit, one
// App launched against the given service host, in its real window.
class AppSession {
 public:
  // `beforeLaunch` runs once the home and the toolkit are ready, before the App exists.
  explicit AppSession(const std::string& serviceHost,
                      Velunar::DeviceFamilyOverride family = Velunar::DeviceFamilyOverride::Desktop,
                      const std::function<void()>& beforeLaunch = {});
  ~AppSession();

  const TestHome& home() const { return *home_; }
  Velunar::App& app() { return *app_; }
  platform::Frame& frame();
  template <typename P>
  P* page() {
    return frame().Content() ? dynamic_cast<P*>(frame().Content()) : nullptr;
  }
  // Waits until the main page is shown and its first navigation has ended.
  Velunar::MainPage* waitForLoadedMainPage();

  static bool waitUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds deadline = std::chrono::seconds(30));
  // Evaluates a script in the web view and waits for its value as text (promises are awaited).
  static std::string evaluate(platform::WebView view, const std::string& script);

 private:
  std::unique_ptr<TestHome> home_;
  std::unique_ptr<Velunar::App> app_;
};
