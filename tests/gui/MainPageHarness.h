#pragma once
#include <gtkmm/widget.h>

#include <optional>
#include <string>
#include <vector>

#include "AppSession.h"
#include "DemoService.h"
#include "WindowManager.h"

// The application (an AppSession) running in this process against its own
// velunar-demo service, optionally under a window manager, with the mouse a
// user moves. Use it in a prepared process (PreparedProcess.h): it starts the
// toolkit's window in the process's home.
class MainPageHarness {
 public:
  struct Options {
    bool windowManager = false;
  };
  explicit MainPageHarness(Options options);
  MainPageHarness() : MainPageHarness(Options{}) {}
  ~MainPageHarness();

  // Starts the demo service (and the window manager), launches the
  // application and waits until the main page shows the web client. Reports
  // what went wrong and answers false otherwise.
  bool start();

  Velunar::MainPage& page() const;
  // Runs a script in the web client and answers its result as text.
  std::string evaluate(const std::string& script);
  // A real double click of the mouse at the middle of the element, or at a
  // point of it (in its own coordinates).
  void doubleClick(Gtk::Widget& element);
  // A real click of the mouse (button 1 left, 3 right) at the middle of the
  // element, in the window or in a menu that pops up from it.
  void pointAndClick(Gtk::Widget& element, int button = 1);
  // A real click at the middle of the web client's element with this id.
  void pointAndClickInPage(const std::string& id, int button = 1);
  void doubleClick(Gtk::Widget& element, double x, double y);
  // A real click on a button through the toolkit, as a tap would do it.
  static void click(Gtk::Widget& button);

 private:
  // Moves the mouse to (x, y) of the window's widgets and runs xdotool's `clicks` there.
  void clickWindowAt(double x, double y, const std::vector<std::string>& clicks);
  // Moves the mouse to (x, y) of the window's surface and runs xdotool's `clicks` there.
  void clickSurfaceAt(double x, double y, const std::vector<std::string>& clicks);

  Options options_;
  std::optional<WindowManager> windowManager_;
  std::optional<DemoService> demo_;
  std::optional<AppSession> session_;
  Velunar::MainPage* page_ = nullptr;
};
