#include "MainPageHarness.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "Command.h"
#include "MainLoop.h"
#include "Mouse.h"
#include "chrome/Screenshot.h"
#include "platform/Window.h"
#include "ui/MainPage.h"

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

  session_.emplace(demo_->hostAndPort(), LaunchOptions{.family = std::nullopt, .ownHome = false});
  const bool shown = runMainLoopUntil([&] {
    page_ = session_->mainPage();
    return page_ && AppSession::isShown(*page_);
  });
  if (!shown) {
    ADD_FAILURE() << "the main page did not show";
    return false;
  }
  // The demo page's own functions are there once its scripts have run.
  const bool loaded = runMainLoopUntil([&] {
    return page_->TandemoWebView.uri().find(":" + port) != std::string::npos &&
           evaluate("document.readyState + ' ' + typeof demoState") == "complete function";
  });
  if (!loaded) {
    ADD_FAILURE() << "the web client did not load";
    return false;
  }
  // The page is on screen once the window draws it: the demo page's header,
  // dark green, fills its top left corner.
  const bool drawn = runMainLoopUntil([&] {
    std::optional<Velunar::Screenshot::Picture> rendered;
    Velunar::Screenshot::pictureWhenDrawn(page_->TandemoWebView.widget(), [&](auto result) { rendered = std::move(result); });
    if (!runMainLoopUntil([&] { return rendered.has_value(); })) return false;
    try {
      const auto picture = rendered->get();
      const unsigned char* pixel = picture->get_data() + 10 * std::size_t(picture->get_stride()) + 10 * 4;
      return pixel[3] == 255 && pixel[0] + pixel[1] + pixel[2] < 400;
    } catch (...) {
      return false;
    }
  });
  if (!drawn) ADD_FAILURE() << "the web client was not drawn";
  return drawn;
}

Velunar::MainPage& MainPageHarness::page() const { return *page_; }

// Makes the asynchronous call look synchronous by running the main loop until the callback has
// answered. Failures come back as text, "error: ..." or "no answer", so a caller that compares
// with an expected value simply sees a mismatch.
std::string MainPageHarness::evaluate(const std::string& script) {
  std::optional<std::string> answer;
  page_->TandemoWebView.evaluateJavaScript(script, [&](bool ok, std::string result) {
    answer = ok ? result : "error: " + result;
  });
  if (!runMainLoopUntil([&] { return answer.has_value(); })) return "no answer";
  return *answer;
}

void MainPageHarness::doubleClick(Gtk::Widget& element) {
  doubleClick(element, element.get_width() / 2.0, element.get_height() / 2.0);
}

void MainPageHarness::doubleClick(Gtk::Widget& element, double x, double y) {
  // Clicks closer together than the double-click time would count as a triple click.
  runMainLoopUntil([] { return false; }, std::chrono::milliseconds(600));
  GtkWidget* window = GTK_WIDGET(platform::Window::get().native());
  graphene_point_t inElement = GRAPHENE_POINT_INIT(float(x), float(y)), inWindow;
  ASSERT_TRUE(gtk_widget_compute_point(element.gobj(), window, &inElement, &inWindow));
  clickWindowAt(inWindow.x, inWindow.y, {"click", "--repeat", "2", "--delay", "60", "1"});
}

void MainPageHarness::pointAndClick(Gtk::Widget& element, int button) {
  // Within its own surface (the window's, or a popped-up menu's placed on the window's).
  Mouse::scrollIntoView(element.gobj());
  GtkNative* native = gtk_widget_get_native(element.gobj());
  ASSERT_TRUE(native);
  graphene_rect_t bounds;
  ASSERT_TRUE(gtk_widget_compute_bounds(element.gobj(), GTK_WIDGET(native), &bounds));
  double x = 0, y = 0;
  gtk_native_get_surface_transform(native, &x, &y);
  if (GDK_IS_POPUP(gtk_native_get_surface(native))) {
    x += gdk_popup_get_position_x(GDK_POPUP(gtk_native_get_surface(native)));
    y += gdk_popup_get_position_y(GDK_POPUP(gtk_native_get_surface(native)));
  }
  clickSurfaceAt(x + bounds.origin.x + bounds.size.width / 2, y + bounds.origin.y + bounds.size.height / 2,
                 {"click", std::to_string(button)});
}

void MainPageHarness::pointAndClickInPage(const std::string& id, int button) {
  const std::string box = evaluate("const r = document.getElementById('" + id +
                                   "').getBoundingClientRect(); `${r.x + r.width / 2} ${r.y + r.height / 2}`");
  double x = 0, y = 0;
  ASSERT_EQ(std::sscanf(box.c_str(), "%lf %lf", &x, &y), 2) << box;
  GtkWidget* window = GTK_WIDGET(platform::Window::get().native());
  graphene_rect_t view;
  ASSERT_TRUE(gtk_widget_compute_bounds(page_->TandemoWebView.widget(), window, &view));
  const double zoom = page_->TandemoWebView.zoomLevel();
  clickWindowAt(view.origin.x + x * zoom, view.origin.y + y * zoom, {"click", std::to_string(button)});
}

void MainPageHarness::clickWindowAt(double x, double y, const std::vector<std::string>& clicks) {
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(GTK_NATIVE(platform::Window::get().native()), &surfaceX, &surfaceY);
  clickSurfaceAt(surfaceX + x, surfaceY + y, clicks);
}

void MainPageHarness::clickSurfaceAt(double x, double y, const std::vector<std::string>& clicks) {
  // The window of this process, found by its process id, then the clicks inside it.
  std::vector<std::string> command = {"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(getpid()),
                                      "", "mousemove", "--window", "%1", std::to_string(int(x)), std::to_string(int(y))};
  // The clicks follow the move in the same command, so the pointer is in place before the button
  // goes down.
  command.insert(command.end(), clicks.begin(), clicks.end());
  ASSERT_TRUE(runCommand(command));
}

void MainPageHarness::click(Gtk::Widget& button) { g_signal_emit_by_name(button.gobj(), "clicked"); }
