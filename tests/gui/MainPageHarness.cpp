#include "MainPageHarness.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <optional>

#include "Command.h"
#include "MainLoop.h"
#include "app/App.h"
#include "app/Configuration.h"
#include "platform/RenderTargetBitmap.h"
#include "platform/Window.h"
#include "web/MainPage.h"

MainPageHarness::MainPageHarness(Options options) : options_(options) {}

MainPageHarness::~MainPageHarness() = default;

bool MainPageHarness::start() {
  try {
    if (options_.windowManager) windowManager_.emplace();
    demo_.emplace();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
    return false;
  }
  const std::string port = std::to_string(demo_->port());

  Velunar::Configuration::current().serviceHost = demo_->hostAndPort();
  app_ = std::make_unique<Velunar::App>();
  app_->OnLaunched({});
  const bool shown = runMainLoopUntil([&] {
    platform::Frame* frame = platform::Window::Current().Content();
    page_ = frame ? dynamic_cast<Velunar::MainPage*>(frame->Content()) : nullptr;
    return page_ && page_->isShown();
  });
  if (!shown) {
    ADD_FAILURE() << "the main page did not show";
    return false;
  }
  // The demo page's own functions are there once its scripts have run.
  const bool loaded = runMainLoopUntil([&] {
    return page_->TandemoWebView.Source().find(":" + port) != std::string::npos &&
           evaluate("document.readyState + ' ' + typeof demoState") == "complete function";
  });
  if (!loaded) {
    ADD_FAILURE() << "the web client did not load";
    return false;
  }
  // The page is on screen once the window draws it: the demo page's header,
  // dark green, fills its top left corner.
  const bool drawn = runMainLoopUntil([&] {
    std::optional<platform::AsyncResult<platform::BitmapPixels>> rendered;
    platform::RenderTargetBitmap::RenderAsync(page_->TandemoWebView, [&](auto result) { rendered = std::move(result); });
    if (!runMainLoopUntil([&] { return rendered.has_value(); })) return false;
    try {
      const std::uint8_t* pixel = rendered->get().Bytes.data() + (10 * std::size_t(rendered->get().PixelWidth) + 10) * 4;
      return pixel[3] == 255 && pixel[0] + pixel[1] + pixel[2] < 400;
    } catch (...) {
      return false;
    }
  });
  if (!drawn) ADD_FAILURE() << "the web client was not drawn";
  return drawn;
}

Velunar::MainPage& MainPageHarness::page() const { return *page_; }

std::string MainPageHarness::evaluate(const std::string& script) {
  std::optional<std::string> answer;
  page_->TandemoWebView.evaluateJavaScript(script, [&](bool ok, std::string result) {
    answer = ok ? result : "error: " + result;
  });
  if (!runMainLoopUntil([&] { return answer.has_value(); })) return "no answer";
  return *answer;
}

void MainPageHarness::doubleClick(platform::Element element) {
  doubleClick(element, element.actualWidth() / 2.0, element.actualHeight() / 2.0);
}

void MainPageHarness::doubleClick(platform::Element element, double x, double y) {
  // Clicks closer together than the double-click time would count as a triple click.
  runMainLoopUntil([] { return false; }, std::chrono::milliseconds(600));
  clickAt(element, x, y, 2);
}

void MainPageHarness::tap(platform::Element element) {
  clickAt(element, element.actualWidth() / 2.0, element.actualHeight() / 2.0, 1);
}

void MainPageHarness::clickAt(platform::Element element, double x, double y, int clicks) {
  GtkWidget* window = GTK_WIDGET(platform::Window::Current().native());
  graphene_point_t inElement = GRAPHENE_POINT_INIT(float(x), float(y)), inWindow;
  ASSERT_TRUE(gtk_widget_compute_point(element.widget(), window, &inElement, &inWindow));
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(GTK_NATIVE(window), &surfaceX, &surfaceY);
  const int windowX = int(surfaceX + inWindow.x);
  const int windowY = int(surfaceY + inWindow.y);
  // The window of this process, found by its process id, then the clicks inside it.
  ASSERT_TRUE(runCommand({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(getpid()), "",
                          "mousemove", "--window", "%1", std::to_string(windowX), std::to_string(windowY), "click",
                          "--repeat", std::to_string(clicks), "--delay", "60", "1"}));
}

void MainPageHarness::click(platform::Element button) { g_signal_emit_by_name(button.widget(), "clicked"); }
