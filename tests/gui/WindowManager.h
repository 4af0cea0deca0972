#pragma once
#include <string>

typedef struct _GtkWindow GtkWindow;

// An openbox window manager on the test's display while this object lives:
// full screen and window focus need one.
class WindowManager {
 public:
  // Throws std::runtime_error when the window manager does not start.
  WindowManager();
  ~WindowManager();
  // Has the window manager make this X11 window the active one, and waits until it has:
  // the keys it binds itself (Alt+F4) go to the window it holds active, which a window
  // mapped a moment ago may not be yet.
  static bool activate(const std::string& window);
  static bool activate(GtkWindow* window);
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  int pid_ = -1;
  std::string folder_;
};
