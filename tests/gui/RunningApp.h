#pragma once
#include <memory>
#include <string>

#include "app/App.h"
#include "platform/Frame.h"
#include "ui/MainPage.h"

// The application launched in this test process, in its real window of the given
// size, in the home the environment names (a TestHome of the test, inherited by its
// phases). With no credentials stored the login page lets it through to a main page.
class RunningApp {
 public:
  RunningApp(const std::string& serviceHost, int width = 1000, int height = 720);
  ~RunningApp();

  platform::Frame& frame() const;
  // The shown main page, or nullptr while the frame shows another page.
  Velunar::MainPage* mainPage() const;
  // Waits until the frame shows a main page other than `previous`, in the window.
  Velunar::MainPage* waitForMainPage(const Velunar::MainPage* previous = nullptr) const;

  // "dark" or "light": prefers-color-scheme as the web client's page sees it;
  // something else before the page has loaded.
  static std::string webColorScheme(Velunar::MainPage& page);

 private:
  std::unique_ptr<Velunar::App> app_;
};
