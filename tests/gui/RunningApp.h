#pragma once
#include <memory>
#include <string>

#include "DemoService.h"
#include "app/App.h"
#include "platform/Frame.h"
#include "web/MainPage.h"

// The application running in this test process against a velunar-demo service,
// in a window of the given size: App built, launched, and past the login
// stand-in to a main page. Driving it means running the main loop (waitUntil).
class RunningApp {
 public:
  RunningApp(int width = 1000, int height = 720);
  ~RunningApp();

  platform::Frame& frame() const;
  // The shown main page, or nullptr while the frame shows another page.
  Velunar::MainPage* mainPage() const;
  // Waits until the frame shows a main page other than `previous`, entered into the window.
  Velunar::MainPage* waitForMainPage(const Velunar::MainPage* previous = nullptr);

  // Starts the application again in this process, as the next start would: a
  // new App (which applies the stored theme), a launch, and the login page.
  Velunar::MainPage* restart();

  // "dark" or "light": what the web client's page sees as prefers-color-scheme;
  // "not loaded" before the page is there.
  std::string webColorScheme(Velunar::MainPage& page);

 private:
  DemoService demo_;
  std::unique_ptr<Velunar::App> app_;
};

// Runs the main loop until the condition holds (generous deadline); answers whether it did.
bool waitUntil(const std::function<bool()>& condition);
